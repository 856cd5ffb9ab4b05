<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RWfiles</name>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Ein Festkörpergelenk speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Ein gespeichertes Festkörpergelenk öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Nichts gespeichert.</translation>
    </message>
</context>
</TS>
