<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RWfiles</name>
    <message>
        <source>Save a Flexure Hinge</source>
        <comment>kSaveFlexure</comment>
        <translation>Guardar una bisagra flexible</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>kSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open a Saved Flexure Hinge</source>
        <comment>kOpenSavedFlexure</comment>
        <translation>Abrir una bisagra flexible guardada</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>kOpen</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing saved.</source>
        <comment>kNothingSaved</comment>
        <translation>No se ha guardado nada.</translation>
    </message>
</context>
</TS>
