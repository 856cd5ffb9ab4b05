<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>RWfiles</name>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Een buigscharnier opslaan</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Een opgeslagen buigscharnier openen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Niets opgeslagen.</translation>
    </message>
</context>
</TS>
