<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>RWfiles</name>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Enregistrer une charnière flexible</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Ouvrir une charnière flexible enregistrée</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
</context>
</TS>
