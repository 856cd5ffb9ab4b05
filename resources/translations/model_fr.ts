<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>Le module d&apos;Young est trop élevé !</translation>
    </message>
</context>
</TS>
