<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list cannot be read (fewer than four fields, or a value that is no usable number) and are not shown; the file is left as it is:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Ces lignes de la liste des matériaux ne peuvent pas être lues (moins de quatre champs, ou une valeur qui n&apos;est pas un nombre utilisable) et ne sont pas affichées ; le fichier reste tel quel :</translation>
    </message>
</context>
</TS>
