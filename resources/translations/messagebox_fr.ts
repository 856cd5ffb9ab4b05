<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
