<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Einstellungen beim ersten Start</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Vorgeschlagene Einstellungen</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.&#13;They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Bitte prüfen Sie die vorgeschlagenen Einstellungen.&#13;Sie lassen sich jederzeit im Hauptmenü ändern.</translation>
    </message>
</context>
</TS>
