<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Don&apos;t show again</source>
        <comment>kDontShowAgain</comment>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>kCancel</comment>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
