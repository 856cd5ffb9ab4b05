<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuleren</translation>
    </message>
</context>
</TS>
