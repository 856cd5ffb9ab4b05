<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Instellingen bij eerste start</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Voorgestelde instellingen</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.&#13;They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Controleer de voorgestelde instellingen hieronder.&#13;U kunt ze altijd wijzigen via het hoofdmenu.</translation>
    </message>
</context>
</TS>
