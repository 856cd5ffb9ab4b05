<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FirstTimeWindow</name>
    <message>
        <source>First Time Settings</source>
        <comment>kFirstTimeSettings</comment>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>Proposed Settings</source>
        <comment>kProposedSettings</comment>
        <translation>Configuración propuesta</translation>
    </message>
    <message>
        <source>Please check the proposed settings below.&#13;They can be changed at any time using the main menu.</source>
        <comment>kInstruction</comment>
        <translation>Compruebe la configuración propuesta a continuación.&#13;Puede cambiarla cuando quiera en el menú principal.</translation>
    </message>
</context>
</TS>
