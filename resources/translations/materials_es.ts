<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, or a value that is no usable number) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Estas líneas de la lista de materiales no se pueden leer (menos de cuatro campos, o un valor que no es un número utilizable) y no se muestran; el archivo se deja como está:</translation>
    </message>
</context>
</TS>
