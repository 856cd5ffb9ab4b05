<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>OrvalinMain</name>
    <message>
        <source>This file is not a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kNotAHingeFile</comment>
        <translation>Este archivo no es un archivo de bisagra flexible.&#13;No se ha cargado nada.</translation>
    </message>
    <message>
        <source>The value of %1 in this flexure hinge file is not valid.&#13;Nothing was loaded.</source>
        <comment>kHingeFileBadValue</comment>
        <translation>El valor de %1 en este archivo de bisagra flexible no es válido.&#13;No se ha cargado nada.</translation>
    </message>
    <message>
        <source>This file could not be read as a flexure hinge file.&#13;Nothing was loaded.</source>
        <comment>kHingeFileUnreadable</comment>
        <translation>Este archivo no se ha podido leer como archivo de bisagra flexible.&#13;No se ha cargado nada.</translation>
    </message>
</context>
</TS>
