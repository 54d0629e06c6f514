<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>RecentPets</name>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="120"/>
        <source>無法讀取最近的寵物記錄 %1, 這次不會記錄新的寵物。</source>
        <translation>无法读取最近的宠物记录 %1, 这次不会记录新的宠物。</translation>
    </message>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="137"/>
        <source>最近的寵物記錄已損壞, 無法讀取。
原檔已改名保存為 %1, 記錄從頭開始。</source>
        <translation>最近的宠物记录已损坏, 无法读取。
原档已改名保存为 %1, 记录从头开始。</translation>
    </message>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="142"/>
        <source>最近的寵物記錄 %1 已損壞, 而且無法改名保存。
這次不會記錄新的寵物。</source>
        <translation>最近的宠物记录 %1 已损坏, 而且无法改名保存。
这次不会记录新的宠物。</translation>
    </message>
    <message>
        <location filename="../ui/analysis/recent_pets.cpp" line="171"/>
        <source>無法建立資料夾 %1。</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="73"/>
        <source>匯出</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="75"/>
        <source>CSV 檔案 (*.csv);;所有檔案 (*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="90"/>
        <source>%1 已經存在。
要取代它嗎?</source>
        <translation>%1 已经存在。
要取代它吗?</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_export.cpp" line="108"/>
        <source>無法匯出到 %1
%2</source>
        <translation>无法导出到 %1
%2</translation>
    </message>
</context>
<context>
    <name>ResultGrid</name>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="22"/>
        <source>掉檔</source>
        <translation>掉档</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="22"/>
        <source>生命</source>
        <translation>生命</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="23"/>
        <source>魔力</source>
        <translation>魔力</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="23"/>
        <source>攻擊</source>
        <translation>攻击</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="24"/>
        <source>防御</source>
        <translation>防御</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="24"/>
        <source>敏捷</source>
        <translation>敏捷</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="25"/>
        <source>體力</source>
        <translation>体力</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="25"/>
        <source>力量</source>
        <translation>力量</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="26"/>
        <source>強度</source>
        <translation>强度</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="26"/>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="27"/>
        <source>魔法</source>
        <translation>魔法</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="27"/>
        <source>概率</source>
        <translation>概率</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.h" line="28"/>
        <source>備註</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>TDiagnosisPanel</name>
    <message>
        <location filename="../ui/analysis/diagnosis_panel.cpp" line="80"/>
        <source>沒有單獨改一格就有解的資料</source>
        <translation>没有单独改一格就有解的数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/diagnosis_panel.cpp" line="96"/>
        <source>正在找出可能輸錯的資料... %1%  %2</source>
        <translation>正在找出可能输错的数据... %1%  %2</translation>
    </message>
</context>
<context>
    <name>TDlgGrow</name>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="49"/>
        <source>模擬成長</source>
        <translation>模拟成长</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="56"/>
        <source>參數設置</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="59"/>
        <source>掉檔選擇</source>
        <translation>掉档选择</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="62"/>
        <source>加點選擇</source>
        <translation>加点选择</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="65"/>
        <source>暴點選擇</source>
        <translation>暴点选择</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="68"/>
        <source>記錄範圍 從 等級</source>
        <translation>记录范围 从 等级</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="73"/>
        <source>到 等級</source>
        <translation>到 等级</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="75"/>
        <source>開始記錄成長</source>
        <translation>开始记录成长</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="76"/>
        <source>關閉</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../ui/analysis/grow.cpp" line="79"/>
        <source>模擬成長記錄</source>
        <translation>模拟成长记录</translation>
    </message>
</context>
<context>
    <name>TDlgRecentPets</name>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="45"/>
        <source>無法記錄最近的寵物: %1</source>
        <translation>无法记录最近的宠物: %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="50"/>
        <source>預測</source>
        <translation>预测</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="50"/>
        <source>分析</source>
        <translation>分析</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="67"/>
        <source>入手%1級</source>
        <translation>入手%1级</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="74"/>
        <source>最高成長檔%1, </source>
        <translation>最高成长档%1, </translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="81"/>
        <source>, 加點%1</source>
        <translation>, 加点%1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="83"/>
        <source>, 成長檔不足</source>
        <translation>, 成长档不足</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="84"/>
        <source>目前%1級 </source>
        <translation>目前%1级 </translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="93"/>
        <source>匯出...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="95"/>
        <source>最近的寵物...</source>
        <translation>最近的宠物...</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="103"/>
        <source>分析結果.csv</source>
        <translation>分析结果.csv</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="156"/>
        <source>寵物資料裡已經沒有[%1], 仍使用目前選擇的寵物。</source>
        <translation>宠物数据里已经没有[%1], 仍使用目前选择的宠物。</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="164"/>
        <source>最近的寵物</source>
        <translation>最近的宠物</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>時間</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>模式</source>
        <translation>模式</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>寵物</source>
        <translation>宠物</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>輸入資料</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>結果數</source>
        <translation>结果数</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="172"/>
        <source>第一條結果</source>
        <translation>第一条结果</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="182"/>
        <source>還沒有記錄。每次按「分析結果」後, 寵物的資料會記在這裡。</source>
        <translation>还没有记录。每次按“分析结果”后, 宠物的数据会记在这里。</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="184"/>
        <source>填入資料</source>
        <translation>填入数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="186"/>
        <source>把選取的寵物填回輸入框, 再按「分析結果」即可重新分析</source>
        <translation>把选取的宠物填回输入框, 再按“分析结果”即可重新分析</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="188"/>
        <source>清除記錄</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="190"/>
        <source>關閉</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="229"/>
        <source>無解</source>
        <translation>无解</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="258"/>
        <source>要清除全部 %1 條最近的寵物記錄嗎?</source>
        <translation>要清除全部 %1 条最近的宠物记录吗?</translation>
    </message>
    <message>
        <location filename="../ui/analysis/analysis_extras.cpp" line="262"/>
        <source>無法清除最近的寵物: %1</source>
        <translation>无法清除最近的宠物: %1</translation>
    </message>
</context>
<context>
    <name>TDropSummaryView</name>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="19"/>
        <source>掉0/1/2/3/4檔機率(%)</source>
        <translation>掉0/1/2/3/4档概率(%)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="21"/>
        <source>滿檔</source>
        <translation>满档</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="59"/>
        <source>%1，及滿檔機率</source>
        <translation>%1，及满档概率</translation>
    </message>
    <message>
        <location filename="../ui/analysis/result_odds.cpp" line="60"/>
        <source>掉檔機率</source>
        <translation>掉档概率</translation>
    </message>
</context>
<context>
    <name>TFrmPet</name>
    <message>
        <location filename="../ui/analysis/diagnosis_panel.h" line="19"/>
        <source>(按 Esc 或點擊這裡取消)</source>
        <translation>(按 Esc 或点击这里取消)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="46"/>
        <source>正在計算中, 請稍候!</source>
        <translation>正在计算中, 请稍候!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="69"/>
        <source>計算中發生意外錯誤: %1</source>
        <translation>计算中发生意外错误: %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="73"/>
        <source>計算中發生意外錯誤!</source>
        <translation>计算中发生意外错误!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="224"/>
        <source>分析結果</source>
        <translation>分析结果</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="150"/>
        <source>根據資料分析結果</source>
        <translation>根据数据分析结果</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="150"/>
        <source>分析結果</source>
        <comment>button</comment>
        <translation>分析结果</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="151"/>
        <source>二次分析</source>
        <translation>二次分析</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="151"/>
        <source>選取一項結果進行分析</source>
        <translation>选取一项结果进行分析</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="152"/>
        <source>模擬成長</source>
        <translation>模拟成长</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="152"/>
        <source>選取一項結果模擬成長</source>
        <translation>选取一项结果模拟成长</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="153"/>
        <source>精靈變身</source>
        <translation>精灵变身</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="153"/>
        <source>切換預測程式和分析程式</source>
        <translation>切换预测程序和分析程序</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="154"/>
        <source>程式說明</source>
        <translation>程序说明</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="154"/>
        <source>顯示程式的說明</source>
        <translation>显示程序的说明</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="155"/>
        <source>離開程式</source>
        <translation>离开程序</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="173"/>
        <source>原始資料</source>
        <translation>原始数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="176"/>
        <source>指定已有最高成長的寵物</source>
        <translation>指定已有最高成长的宠物</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="186"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="188"/>
        <source>選擇寵物</source>
        <translation>选择宠物</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="190"/>
        <source>寵物</source>
        <translation>宠物</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="193"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="426"/>
        <source>已知入手五圍資料</source>
        <translation>已知入手五围数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="194"/>
        <source>小蝙蝠和使魔或牛鬼寵</source>
        <translation>小蝙蝠和使魔或牛鬼宠</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="196"/>
        <source>加點模式</source>
        <translation>加点模式</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="201"/>
        <source>分析模式(成長檔不足選用)</source>
        <translation>分析模式(成长档不足选用)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="204"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="424"/>
        <source>目前五圍資料</source>
        <translation>目前五围数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="213"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="424"/>
        <location filename="../ui/analysis/main_window_layout.cpp" line="425"/>
        <source>入手五圍資料</source>
        <translation>入手五围数据</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="275"/>
        <source>看清各個輸入框或其他控制框的標題正確輸入, 計算結果會顯示在這裡       請點擊左上角小老鼠</source>
        <translation>看清各个输入框或其他控制框的标题正确输入, 计算结果会显示在这里       请点击左上角小老鼠</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="289"/>
        <source>複製(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="291"/>
        <source>全部複製(&amp;A)</source>
        <translation>全部复制(&amp;A)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="307"/>
        <source>根據資料分析結果 (%1)</source>
        <translation>根据数据分析结果 (%1)</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="312"/>
        <source>上次分析找到的結果數</source>
        <translation>上次分析找到的结果数</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="425"/>
        <source>寵物BP分佈</source>
        <translation>宠物BP分布</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="426"/>
        <source>已知寵物BP分佈</source>
        <translation>已知宠物BP分布</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window_layout.cpp" line="446"/>
        <source>%1 - Ostravo 團隊製作</source>
        <translation>%1 - Ostravo 团队制作</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="261"/>
        <location filename="../ui/analysis/main_window.cpp" line="284"/>
        <source>共%1組</source>
        <translation>共%1组</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="321"/>
        <source>計算已取消! 修改資料後可重新分析。</source>
        <translation>计算已取消! 修改数据后可重新分析。</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="327"/>
        <source>輸入格式有誤, 請檢查重試!</source>
        <translation>输入格式有误, 请检查重试!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="430"/>
        <source>尚未選擇寵物, 請先指定一種寵物!</source>
        <translation>尚未选择宠物, 请先指定一种宠物!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="453"/>
        <source>必須指定最高成長寵物才能使用二次分析功能!</source>
        <translation>必须指定最高成长宠物才能使用二次分析功能!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.cpp" line="464"/>
        <source>必須指定最高成長寵物才能使用類比成長功能!</source>
        <translation>必须指定最高成长宠物才能使用模拟成长功能!</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="44"/>
        <location filename="../ui/analysis/typed_boxes.h" line="49"/>
        <source>體力</source>
        <translation>体力</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="44"/>
        <location filename="../ui/analysis/typed_boxes.h" line="51"/>
        <source>力量</source>
        <translation>力量</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="45"/>
        <location filename="../ui/analysis/typed_boxes.h" line="53"/>
        <source>強度</source>
        <translation>强度</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="45"/>
        <location filename="../ui/analysis/typed_boxes.h" line="55"/>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="46"/>
        <location filename="../ui/analysis/typed_boxes.h" line="57"/>
        <source>魔法</source>
        <translation>魔法</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="46"/>
        <source>不加</source>
        <translation>不加</translation>
    </message>
    <message>
        <location filename="../ui/analysis/main_window.h" line="47"/>
        <source>混加</source>
        <translation>混加</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="37"/>
        <location filename="../ui/analysis/typed_boxes.h" line="49"/>
        <source>生命</source>
        <translation>生命</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="39"/>
        <location filename="../ui/analysis/typed_boxes.h" line="51"/>
        <source>魔力</source>
        <translation>魔力</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="41"/>
        <location filename="../ui/analysis/typed_boxes.h" line="53"/>
        <source>攻擊</source>
        <translation>攻击</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="43"/>
        <location filename="../ui/analysis/typed_boxes.h" line="55"/>
        <source>防御</source>
        <translation>防御</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="45"/>
        <location filename="../ui/analysis/typed_boxes.h" line="57"/>
        <source>敏捷</source>
        <translation>敏捷</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="35"/>
        <source>寵物最高成長檔</source>
        <translation>宠物最高成长档</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="47"/>
        <source>寵物目前等級</source>
        <translation>宠物目前等级</translation>
    </message>
    <message>
        <location filename="../ui/analysis/typed_boxes.h" line="59"/>
        <source>寵物入手等級</source>
        <translation>宠物入手等级</translation>
    </message>
</context>
<context>
    <name>TGrowthChart</name>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="128"/>
        <source>成長曲線</source>
        <translation>成长曲线</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="129"/>
        <source>比較前次</source>
        <translation>比较前次</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="156"/>
        <source>以淡色虛線顯示前一次的記錄:
%1</source>
        <translation>以淡色虚线显示前一次的记录:
%1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="157"/>
        <source>再記錄一次成長後, 可以淡色顯示前一次的曲線作比較</source>
        <translation>再记录一次成长后, 可以淡色显示前一次的曲线作比较</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="171"/>
        <source>按「開始記錄成長」後在這裡顯示成長曲線</source>
        <translation>按“开始记录成长”后在这里显示成长曲线</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="176"/>
        <source>只記錄了一個等級, 沒有成長曲線, 請看文字記錄</source>
        <translation>只记录了一个等级, 没有成长曲线, 请看文字记录</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="182"/>
        <source>等級</source>
        <translation>等级</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="185"/>
        <source>數值</source>
        <translation>数值</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="209"/>
        <source>前次%1</source>
        <translation>前次%1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="242"/>
        <source>等級 %1: %2</source>
        <translation>等级 %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="246"/>
        <source>前次: %1</source>
        <translation>前次: %1</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="28"/>
        <source>生命</source>
        <translation>生命</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="28"/>
        <source>魔力</source>
        <translation>魔力</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="29"/>
        <source>攻擊</source>
        <translation>攻击</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="29"/>
        <source>防御</source>
        <translation>防御</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.h" line="30"/>
        <source>敏捷</source>
        <translation>敏捷</translation>
    </message>
</context>
<context>
    <name>TGrowthTools</name>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="284"/>
        <source>匯出...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="283"/>
        <source>圖表</source>
        <translation>图表</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="282"/>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="290"/>
        <source>顯示文字記錄</source>
        <translation>显示文字记录</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="291"/>
        <source>以圖表顯示五圍的成長</source>
        <translation>以图表显示五围的成长</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="292"/>
        <source>把成長記錄存成 CSV 檔</source>
        <translation>把成长记录存成 CSV 文件</translation>
    </message>
    <message>
        <location filename="../ui/analysis/growth_chart.cpp" line="328"/>
        <source>成長記錄.csv</source>
        <translation>成长记录.csv</translation>
    </message>
</context>
</TS>
