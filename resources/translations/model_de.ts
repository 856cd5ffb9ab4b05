<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>NumTextFieldYoungsMod</name>
    <message>
        <source>Young&apos;s modulus is too big!</source>
        <comment>kToBig</comment>
        <translation>Elastizitätsmodul ist zu groß!</translation>
    </message>
</context>
</TS>
