<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Paramètres du premier démarrage</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Paramètres proposés</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.&#13;They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Veuillez vérifier les paramètres proposés ci-dessous.&#13;Modifiables à tout moment via le menu principal.</translation>
    </message>
</context>
</TS>
