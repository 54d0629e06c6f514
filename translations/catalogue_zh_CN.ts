<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>Family</name>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="12"/>
        <source>野獸系</source>
        <translation>野兽系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="12"/>
        <source>不死系</source>
        <translation>不死系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="13"/>
        <source>飛行系</source>
        <translation>飞行系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="13"/>
        <source>昆蟲系</source>
        <translation>昆虫系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="14"/>
        <source>植物系</source>
        <translation>植物系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="14"/>
        <source>特殊系</source>
        <translation>特殊系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="15"/>
        <source>金屬系</source>
        <translation>金属系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="15"/>
        <source>龍系</source>
        <translation>龙系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="16"/>
        <source>人形系</source>
        <translation>人形系</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/family_names.h" line="16"/>
        <source>邪魔系</source>
        <translation>邪魔系</translation>
    </message>
</context>
<context>
    <name>TDlgLevel</name>
    <message>
        <location filename="../ui/catalogue/levels.cpp" line="27"/>
        <source>檔次表</source>
        <translation>档次表</translation>
    </message>
</context>
<context>
    <name>TDlgPet</name>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="62"/>
        <source>系列 %1</source>
        <translation>系列 %1</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="69"/>
        <source>寵物成長屬性</source>
        <translation>宠物成长属性</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="89"/>
        <source>基本訊息</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="104"/>
        <source>5圍成長檔次</source>
        <translation>5围成长档次</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="113"/>
        <source>選擇檔次 (%1)</source>
        <translation>选择档次 (%1)</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="180"/>
        <source>「%1」必須是整數</source>
        <translation>「%1」必须是整数</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="184"/>
        <source>請選擇「%1」</source>
        <translation>请选择「%1」</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/modify_pet.cpp" line="208"/>
        <source>圖鑑編號 %1 已是「%2」(%3), 要以輸入的資料取代它嗎?</source>
        <translation>图鉴编号 %1 已是「%2」(%3), 要以输入的资料取代它吗?</translation>
    </message>
</context>
<context>
    <name>TDlgSelPet</name>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="31"/>
        <source>請選取一種寵物!</source>
        <translation>请选取一种宠物!</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="65"/>
        <source>選取寵物</source>
        <translation>选取宠物</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="101"/>
        <source>寵物列表</source>
        <translation>宠物列表</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>寵物編號</source>
        <translation>宠物编号</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>寵物名稱</source>
        <translation>宠物名称</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>體力</source>
        <translation>体力</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>力量</source>
        <translation>力量</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>強度</source>
        <translation>强度</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="106"/>
        <source>魔法</source>
        <translation>魔法</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="125"/>
        <source>修改該寵物的最高成長</source>
        <translation>修改该宠物的最高成长</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/sel_pet.cpp" line="127"/>
        <source>加入新寵物到目前系列</source>
        <translation>加入新宠物到当前系列</translation>
    </message>
</context>
<context>
    <name>TWaitFm</name>
    <message>
        <location filename="../ui/catalogue/wait_form.cpp" line="58"/>
        <source>等待</source>
        <translation>等待</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/wait_form.cpp" line="60"/>
        <source>請稍候</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <location filename="../ui/catalogue/wait_form.cpp" line="65"/>
        <source>%1, 請稍後...</source>
        <translation>%1, 请稍后...</translation>
    </message>
</context>
</TS>
