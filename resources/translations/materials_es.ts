<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list have fewer than four fields and are not shown:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Estas líneas de la lista de materiales tienen menos de cuatro campos y no se muestran:</translation>
    </message>
</context>
</TS>
