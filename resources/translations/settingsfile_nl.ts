<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MySettings</name>
    <message>
        <source>The settings file could not be read. It was kept as:</source>
        <comment>kSettingsFileKept</comment>
        <translation>Het instellingenbestand kon niet worden gelezen. Het is bewaard als:</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. It stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>Het instellingenbestand kon niet worden gelezen en niet apart worden bewaard. Het blijft zoals het is; de instellingen van deze sessie worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings were not saved, so that the settings file that could not be read stays as it is.</source>
        <comment>kSettingsNotSaved</comment>
        <translation>De instellingen zijn niet opgeslagen, zodat het onleesbare instellingenbestand blijft zoals het is.</translation>
    </message>
</context>
</TS>
