<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Family</name>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="12"/>
        <source>野獸系</source>
        <translation>Beast</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="12"/>
        <source>不死系</source>
        <translation>Undead</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="13"/>
        <source>飛行系</source>
        <translation>Flying</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="13"/>
        <source>昆蟲系</source>
        <translation>Insect</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="14"/>
        <source>植物系</source>
        <translation>Plant</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="14"/>
        <source>特殊系</source>
        <translation>Special</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="15"/>
        <source>金屬系</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="15"/>
        <source>龍系</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="16"/>
        <source>人形系</source>
        <translation>Humanoid</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="16"/>
        <source>邪魔系</source>
        <translation>Demon</translation>
    </message>
</context>
<context>
    <name>TDlgLevel</name>
    <message>
        <location filename="../ui/catalogue/levels.cpp" line="27"/>
        <source>檔次表</source>
        <translation>Growth grades</translation>
    </message>
</context>
<context>
    <name>TDlgPet</name>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="62"/>
        <source>系列 %1</source>
        <translation>Family %1</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="69"/>
        <source>寵物成長屬性</source>
        <translation>Pet growth</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="89"/>
        <source>基本訊息</source>
        <translation>Basics</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="104"/>
        <source>5圍成長檔次</source>
        <translation>Growth grades of the five attributes</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="113"/>
        <source>選擇檔次 (%1)</source>
        <translation>Choose a grade (%1)</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="180"/>
        <source>「%1」必須是整數</source>
        <translation>&quot;%1&quot; must be a whole number</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="184"/>
        <source>請選擇「%1」</source>
        <translation>Choose a &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="208"/>
        <source>圖鑑編號 %1 已是「%2」(%3), 要以輸入的資料取代它嗎?</source>
        <translation>Species number %1 is already &quot;%2&quot; (%3). Replace it with what you typed?</translation>
    </message>
</context>
<context>
    <name>TDlgSelPet</name>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="31"/>
        <source>請選取一種寵物!</source>
        <translation>Choose a pet species!</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="65"/>
        <source>選取寵物</source>
        <translation>Choose a pet</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="101"/>
        <source>寵物列表</source>
        <translation>Pets</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>寵物編號</source>
        <translation>No.</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>寵物名稱</source>
        <translation>Pet</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>體力</source>
        <translation>Vit</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>力量</source>
        <translation>Str</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>強度</source>
        <translation>Tgh</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>速度</source>
        <translation>Spd</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>魔法</source>
        <translation>Mag</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="125"/>
        <source>修改該寵物的最高成長</source>
        <translation>Edit this pet&apos;s best growth</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="127"/>
        <source>加入新寵物到目前系列</source>
        <translation>Add a new pet to this family</translation>
    </message>
</context>
<context>
    <name>TWaitFm</name>
    <message>
        <location filename="../ui/catalogue/wait_form.cpp" line="58"/>
        <source>等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/wait_form.cpp" line="60"/>
        <source>請稍候</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/wait_form.cpp" line="65"/>
        <source>%1, 請稍後...</source>
        <translation>%1, please wait...</translation>
    </message>
</context>
</TS>
