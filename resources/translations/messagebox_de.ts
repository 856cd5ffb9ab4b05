<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
