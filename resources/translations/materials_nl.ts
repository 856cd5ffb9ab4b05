<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, or a value that is no usable number) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Deze regels van de materiaallijst kunnen niet worden gelezen (minder dan vier velden, of een waarde die geen bruikbaar getal is) en worden niet getoond; het bestand blijft zoals het is:</translation>
    </message>
</context>
</TS>
