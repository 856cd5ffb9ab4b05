<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>¡El módulo de Young es demasiado grande!</translation>
    </message>
</context>
</TS>
