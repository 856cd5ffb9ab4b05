<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, or a value that is no usable number) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Diese Zeilen der Materialliste können nicht gelesen werden (weniger als vier Felder oder ein Wert, der keine brauchbare Zahl ist) und werden nicht angezeigt; die Datei bleibt unverändert:</translation>
    </message>
</context>
</TS>
