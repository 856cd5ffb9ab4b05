<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MyBaseWindow</name>
    <message>
        <source>These lines of the material list have fewer than four fields and are not shown:</source>
        <comment>kMatLinesSkipped</comment>
        <translation>Ces lignes de la liste des matériaux ont moins de quatre champs et ne sont pas affichées :</translation>
    </message>
</context>
</TS>
