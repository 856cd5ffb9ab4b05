<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MySettings</name>
    <message>
        <source>The settings file could not be read. It was kept as:</source>
        <comment>kSettingsFileKept</comment>
        <translation>Le fichier de paramètres n&apos;a pas pu être lu. Il a été conservé sous le nom :</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. It stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>Le fichier de paramètres n&apos;a pu être ni lu ni mis de côté. Il reste tel quel ; les paramètres de cette session ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings were not saved, so that the settings file that could not be read stays as it is.</source>
        <comment>kSettingsNotSaved</comment>
        <translation>Les paramètres n&apos;ont pas été enregistrés, afin que le fichier de paramètres illisible reste tel quel.</translation>
    </message>
</context>
</TS>
