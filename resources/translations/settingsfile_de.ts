<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MySettings</name>
    <message>
        <source>The settings file could not be read. It was kept as:</source>
        <comment>kSettingsFileKept</comment>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden. Sie wurde aufbewahrt als:</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. It stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>Die Einstellungsdatei konnte weder gelesen noch beiseitegelegt werden. Sie bleibt unverändert; die Einstellungen dieser Sitzung werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings were not saved, so that the settings file that could not be read stays as it is.</source>
        <comment>kSettingsNotSaved</comment>
        <translation>Die Einstellungen wurden nicht gespeichert, damit die unlesbare Einstellungsdatei unverändert bleibt.</translation>
    </message>
</context>
</TS>
