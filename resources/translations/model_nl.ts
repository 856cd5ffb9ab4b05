<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>Elasticiteitsmodulus is te groot!</translation>
    </message>
</context>
</TS>
