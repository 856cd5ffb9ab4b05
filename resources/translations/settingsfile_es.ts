<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MySettings</name>
    <message>
        <source>The settings file could not be read. It was kept as:</source>
        <comment>kSettingsFileKept</comment>
        <translation>No se pudo leer el archivo de configuración. Se ha guardado como:</translation>
    </message>
    <message>
        <source>The settings file could not be read and could not be kept aside. It stays as it is, and the settings of this session will not be saved.</source>
        <comment>kSettingsFileLeftAlone</comment>
        <translation>No se pudo leer ni apartar el archivo de configuración. Se deja tal cual; la configuración de esta sesión no se guardará.</translation>
    </message>
    <message>
        <source>The settings were not saved, so that the settings file that could not be read stays as it is.</source>
        <comment>kSettingsNotSaved</comment>
        <translation>La configuración no se ha guardado, para que el archivo de configuración ilegible quede tal cual.</translation>
    </message>
</context>
</TS>
