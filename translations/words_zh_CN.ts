<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>Help</name>
    <message>
        <location filename="../cli/batch.cpp" line="29"/>
        <source>usage: ostravo-cli batch FILE [--jobs N] [--format text|csv|json] [--config PATH]
  Runs the commands of a job file, FILE or - for standard input, one per line: the words of a
  predict, analyze, explain, grow or diagnose command as on the command line, without
  &apos;ostravo-cli&apos;.
  Blank lines and lines starting with # are skipped; a word starting with # begins a comment;
  quotes and backslashes work as in the shell (no variables or wildcards).
  --jobs N     commands run side by side on N threads (default: one per core), each
               command&apos;s own search on one thread; the output is the same for every N.
  --format F   given to every predict and analyze that names no format of its own; CSV rows
               then carry the job number (a first column &apos;job&apos;), JSON documents a key &quot;job&quot;.
  --config P   the species catalogue of every command; a job line may not name its own.
  Output, in the file&apos;s order, for job N (the Nth command in the file):
    # job N: exit E
    what the command alone prints on standard output
    # its standard error, every line prefixed &apos;# &apos;
  A line that is not a command gets exit 2 and its message; the batch goes on. The exit code is
  0 when every job answered, otherwise the largest exit code of a job. On a terminal, standard
  error shows the jobs done, the time taken and an estimate of the time left.
</source>
        <translation>usage: ostravo-cli batch FILE [--jobs N] [--format text|csv|json] [--config PATH]
  运行任务文件 FILE (- 表示标准输入) 中的命令, 每行一个: 与命令行上相同的 predict、analyze、
  explain、grow 或 diagnose 命令, 不写 &apos;ostravo-cli&apos;。
  空行和以 # 开头的行被跳过; 以 # 开头的词开始注释; 引号和反斜杠的用法与 shell 相同 (没有变量和通配符)。
  --jobs N     在 N 个线程上并行运行命令 (默认: 每个核心一个), 每个命令自己的搜索用一个线程;
               输出对任何 N 都相同。
  --format F   给每个没有指定格式的 predict 和 analyze; CSV 行随后带上任务编号 (第一列 &apos;job&apos;),
               JSON 文档带上键 &quot;job&quot;。
  --config P   每个命令的宠物种类目录; 任务行不可指定自己的目录。
  输出按文件顺序, 对任务 N (文件中第 N 个命令):
    # job N: exit E
    该命令单独运行时在标准输出上打印的内容
    # 它的标准错误, 每行前加 &apos;# &apos;
  不是命令的行得到退出码 2 和它的消息; 批处理继续。全部任务都有回答时退出码为 0, 否则为任务中
  最大的退出码。在终端上, 标准错误显示已完成的任务、所用时间和剩余时间的估计。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="37"/>
        <source>Usage: ostravo-cli &lt;command&gt; [options]

commands:
  predict   BP prediction from the stats of a freshly caught pet
  analyze   grade-drop analysis from a pet&apos;s current stats and levels
  explain   second analysis of one prediction row
  grow      growth record of one prediction row
  species   list the species catalogue
  diagnose  which typed number a predict or analyze without rows likely has wrong
  batch     run a file of predict, analyze, explain, grow and diagnose commands

Run &apos;ostravo-cli &lt;command&gt; --help&apos; for a command&apos;s options.
</source>
        <translation>Usage: ostravo-cli &lt;command&gt; [options]

命令:
  predict   由刚入手宠物的数值预测 BP
  analyze   由宠物当前的数值和等级分析掉档
  explain   对一条预测结果做二次分析
  grow      一条预测结果的成长记录
  species   列出宠物种类目录
  diagnose  无解的 predict 或 analyze 中哪个输入的数字可能有误
  batch     运行一个包含 predict、analyze、explain、grow 和 diagnose 命令的文件

运行 &apos;ostravo-cli &lt;command&gt; --help&apos; 查看命令的选项。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="54"/>
        <source>
Exit status:
  0  answered
  1  no solution (species: no species with the --id given)
  2  bad input or no config.ini; the message and the option at fault go to
     standard error
</source>
        <translation>
退出码:
  0  有回答
  1  无解 (species: 没有 --id 指定的种类)
  2  输入有误或没有 config.ini; 消息和出错的选项写到标准错误
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="61"/>
        <source>
Options:
  -h, --help     print this help and exit
  --version      print the program&apos;s name and version and exit
</source>
        <translation>
选项:
  -h, --help     打印本帮助并退出
  --version      打印程序名称和版本并退出
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="65"/>
        <source>
Files:
  config.ini, the species catalogue: the file --config names; else config.ini beside the program;
  else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini), which the
  first run makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default /usr/local/share
  and /usr/share).
</source>
        <translation>
文件:
  config.ini, 宠物种类目录: --config 指定的文件; 否则程序旁的 config.ini; 否则
  $XDG_CONFIG_HOME/ostravo/config.ini (默认 ~/.config/ostravo/config.ini), 首次运行时由
  $XDG_DATA_DIRS (默认 /usr/local/share 和 /usr/share) 中的第一个 ostravo/config.ini 复制而来。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="74"/>
        <source>  (--species ID | --grades V,S,T,Q,M) [--max-grade-sum N] [--config PATH]
     --species takes the species from config.ini; --grades gives the five maximum grades
     (vitality, strength, toughness, quickness, magic); --max-grade-sum defaults to their sum.
</source>
        <translation>  (--species ID | --grades V,S,T,Q,M) [--max-grade-sum N] [--config PATH]
     --species 从 config.ini 取种类; --grades 给出五个最高成长档
     (体力、力量、强度、速度、魔法); --max-grade-sum 默认为它们的和。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="79"/>
        <source>  --catch-level L [--special] --stats HP,MP,AT,DF,SP [--bp V,S,T,Q,M]
     --special: a pet whose scale starts at 300, always caught at level 1.
     --bp: the five BP as the game lists them (體力, 力量, 強度, 速度, 魔法).
</source>
        <translation>  --catch-level L [--special] --stats HP,MP,AT,DF,SP [--bp V,S,T,Q,M]
     --special: 比例从 300 开始、总在 1 级入手的宠物。
     --bp: 游戏列出的五项 BP (体力, 力量, 强度, 速度, 魔法)。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="84"/>
        <source>  [--time] prints calculate_us=&lt;microseconds&gt; on standard error.
</source>
        <translation>  [--time] 在标准错误上打印 calculate_us=&lt;微秒&gt;。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="85"/>
        <source>  [--format text|csv|json] [--sort game|probability] [--summary]
     text and csv give the window&apos;s columns (csv: a header of the column titles, then one line per
     row). json: {&quot;rows&quot;: [...], &quot;summary&quot;: {...}} built from the rows&apos; numbers. A row holds
     drop (grades lost in all), excess (a grade above the species maximum), catch_stats {hp, mp,
     attack, defence, agility} (stat points at the catch), probability (0..1), and in catalogue
     order (vitality, strength, toughness, quickness, magic): a prediction&apos;s bp, points and rate (40
     to 45; null at catch level 1, where it plays no part); an analysis&apos;s grades,
     grade_differences (grade minus maximum), add_points and random_points. summary: drops {vitality,
     strength, toughness, quickness, magic: the chance of a drop of 0..4 grades each}, full_grade.
     --sort probability lists the likeliest rows first; by default rows keep the game&apos;s order.
     --summary prints after the rows, per attribute, the chance of each grade drop and the chance
     that the pet is full-grade (text only; json always holds it).
</source>
        <translation>  [--format text|csv|json] [--sort game|probability] [--summary]
     text 和 csv 给出窗口的各列 (csv: 一行列标题, 然后每条结果一行)。json: 由结果的数字构成的
     {&quot;rows&quot;: [...], &quot;summary&quot;: {...}}。每条结果包含 drop (总共掉的档), excess (高于种类最高值的档),
     catch_stats {hp, mp, attack, defence, agility} (入手时的数值), probability (0..1), 以及按目录
     顺序 (体力、力量、强度、速度、魔法): 预测的 bp、points 和 rate (40 到 45; 在入手等级 1 时为 null,
     那里不起作用); 分析的 grades、grade_differences (档减最高值)、add_points 和 random_points。
     summary: drops {vitality, strength, toughness, quickness, magic: 各自掉 0..4 档的概率}, full_grade。
     --sort probability 把最可能的结果排在前面; 默认按游戏的顺序。
     --summary 在结果之后打印每项属性掉各档的概率和宠物满档的概率 (仅 text; json 总是包含)。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="100"/>
        <source>  --catch-level L --current-level C --add-point K [--short-grade] [--special]
  --stats HP,MP,AT,DF,SP [--catch-stats HP,MP,AT,DF,SP]
     --add-point: 0-4 all on vitality, strength, toughness, quickness, magic; 5 none; 6 mixed.
     --short-grade: also try grades up to four above each maximum.
</source>
        <translation>  --catch-level L --current-level C --add-point K [--short-grade] [--special]
  --stats HP,MP,AT,DF,SP [--catch-stats HP,MP,AT,DF,SP]
     --add-point: 0-4 全加在体力、力量、强度、速度、魔法上; 5 不加; 6 混加。
     --short-grade: 也尝试比各最高值高出最多四档的档。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="106"/>
        <source>  --row R   the prediction row to explain, 1 for the first
</source>
        <translation>  --row R   要二次分析的预测结果, 1 为第一条
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="107"/>
        <source>  --row R [--drop D] [--add A] [--break B] [--to-level T]
     --drop: index of the grade-drop combination (default 0)
     --add: 0 不加點 (default), 1-5 血 攻 防 敏 魔
     --break: 0 等下次加 (default), then the other attributes in order; only with --add 1-5
     --to-level: last level recorded (default 120)
</source>
        <translation>  --row R [--drop D] [--add A] [--break B] [--to-level T]
     --drop: 掉档组合的序号 (默认 0)
     --add: 0 不加点 (默认), 1-5 血 攻 防 敏 魔
     --break: 0 等下次加 (默认), 然后按顺序为其他属性; 仅与 --add 1-5 一起使用
     --to-level: 记录的最后等级 (默认 120)
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="113"/>
        <source>  One line per species: ID, family, name and the five maximum grades, separated by tabs.
</source>
        <translation>  每个种类一行: 编号、系列、名称和五个最高成长档, 以制表符分隔。
</translation>
    </message>
    <message>
        <location filename="../cli/commands.cpp" line="121"/>
        <source>usage: ostravo-cli diagnose {predict|analyze} &lt;that command&apos;s options&gt; [--format text|json]
  For a run without rows: each typed number tried on its own, every other as typed, up to 30
  points away for a stat, 10 for a BP, 5 for a level; one suggestion per number that finds rows,
  likeliest first.
  text: one line per suggestion: OPTION POSITION TYPED NEAREST LOW HIGH ROWS, where OPTION holds the
     number (--stats, --catch-stats, --bp, --current-level, --catch-level), POSITION is its place in
     the option&apos;s comma list (1 for a single value), NEAREST the closest value with rows, LOW..HIGH
     the values around it that all have rows, ROWS the rows of NEAREST.
  json: an array of objects with option, position, box (the caption of the window&apos;s box), typed,
     nearest, fits ([low, high]) and rows.
  Exit status 0 with suggestions, 1 with none or when the run has rows, 2 bad input.
</source>
        <translation>usage: ostravo-cli diagnose {predict|analyze} &lt;该命令的选项&gt; [--format text|json]
  用于无解的计算: 每个输入的数字单独尝试, 其他保持输入值, 数值最多相差 30 点, BP 10 点, 等级 5 级;
  每个能找到结果的数字给出一条建议, 最可能的在前。
  text: 每条建议一行: OPTION POSITION TYPED NEAREST LOW HIGH ROWS, 其中 OPTION 是包含该数字的选项
     (--stats, --catch-stats, --bp, --current-level, --catch-level), POSITION 是它在选项的逗号列表中
     的位置 (单个值为 1), NEAREST 是最接近的有解值, LOW..HIGH 是它周围全部有解的值, ROWS 是
     NEAREST 的结果条数。
  json: 对象数组, 含 option, position, box (窗口中该输入框的标题), typed, nearest, fits ([low, high])
     和 rows。
  有建议时退出码 0, 没有建议或计算有结果时 1, 输入有误时 2。
</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <location filename="../engine/drop_summary.h" line="14"/>
        <source>滿檔</source>
        <translation>满档</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="47"/>
        <source>等級</source>
        <translation>等级</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="54"/>
        <source>回復</source>
        <translation>回复</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="60"/>
        <source>餘點</source>
        <translation>余点</translation>
    </message>
    <message>
        <location filename="../engine/growth_record.h" line="61"/>
        <source>暴點</source>
        <translation>暴点</translation>
    </message>
    <message>
        <location filename="../engine/pet.h" line="32"/>
        <source>掉檔</source>
        <translation>掉档</translation>
    </message>
    <message>
        <location filename="../engine/pet.h" line="43"/>
        <source>概率</source>
        <translation>概率</translation>
    </message>
    <message>
        <location filename="../engine/pet.h" line="44"/>
        <source>備註</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="18"/>
        <source>輸入格式有誤, 請檢查!</source>
        <translation>输入格式有误, 请检查!</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="19"/>
        <source>無解! 請檢查資料!</source>
        <translation>无解! 请检查资料!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="51"/>
        <source>計算中... </source>
        <translation>计算中... </translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="21"/>
        <source>請選取一條結果進行二次分析!</source>
        <translation>请选取一条结果进行二次分析!</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="25"/>
        <source>分析模式的結果不能二次分析或模擬成長, 請選取預測模式的結果。</source>
        <translation>分析模式的结果不能二次分析或模拟成长, 请选取预测模式的结果。</translation>
    </message>
    <message>
        <location filename="../catalogue/player_messages.h" line="27"/>
        <source>參數設定有誤!</source>
        <translation>参数设定有误!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="53"/>
        <source>該組資料對於[%1]無解!</source>
        <translation>该组资料对于[%1]无解!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="56"/>
        <source>記錄範圍最多 %1 級, 請把目標等級設在 %2 以下!</source>
        <translation>记录范围最多 %1 级, 请把目标等级设在 %2 以下!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="59"/>
        <source>成長檔超出 0 到 %1 的範圍, 無法模擬成長!</source>
        <translation>成长档超出 0 到 %1 的范围, 无法模拟成长!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="63"/>
        <source>%1 可能輸錯: 輸入 %2, %3 有解 (%4 組)</source>
        <translation>%1 可能输错: 输入 %2, %3 有解 (%4 组)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="66"/>
        <source>對於[%1]來說, 該組資料分析結果為：<byte value="xd"/>
 (注意，這裡的概率分析僅針對這組解)<byte value="xd"/>
%2</source>
        <translation>对于[%1]来说, 该组资料分析结果为：<byte value="xd"/>
 (注意，这里的概率分析仅针对这组解)<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="68"/>
        <source>無解!</source>
        <translation>无解!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="69"/>
        <source>全滿100%!</source>
        <translation>全满100%!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="71"/>
        <source>掉%1檔可能: %2%</source>
        <translation>掉%1档可能: %2%</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="76"/>
        <source>[%1]類比成長記錄(等級%2-%3) 加班[%4] 暴點[%5]</source>
        <translation>[%1]模拟成长记录(等级%2-%3) 加班[%4] 暴点[%5]</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="77"/>
        <source>成長率(暴前)：</source>
        <translation>成长率(暴前)：</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="78"/>
        <source>精神</source>
        <translation>精神</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="79"/>
        <source>不加點</source>
        <translation>不加点</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="80"/>
        <source>等下次加</source>
        <translation>等下次加</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="82"/>
        <source>加 %1</source>
        <translation>加 %1</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="83"/>
        <source>全滿</source>
        <translation>全满</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="87"/>
        <source>找不到設定檔案config.ini, 請確保該檔案與程式一起!</source>
        <translation>找不到设定档案config.ini, 请确保该档案与程式一起!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="88"/>
        <source>已搜尋:</source>
        <translation>已搜寻:</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="91"/>
        <source>無法建立個人的設定檔案config.ini!</source>
        <translation>无法建立个人的设定档案config.ini!</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="93"/>
        <source>無法從 %1 建立 %2: %3</source>
        <translation>无法从 %1 建立 %2: %3</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="95"/>
        <source>設定檔無法讀取 (讀取失敗, 或不是文字檔), 寵物資料沒有載入; 檔案保持原樣:</source>
        <translation>设定档无法读取 (读取失败, 或不是文字档), 宠物资料没有载入; 档案保持原样:</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="96"/>
        <source>設定檔中以下幾行寵物資料不符合規則, 沒有載入; 這幾行在檔案中保持原樣, 可以手動修正:</source>
        <translation>设定档中以下几行宠物资料不符合规则, 没有载入; 这几行在档案中保持原样, 可以手动修正:</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="99"/>
        <source>第 %1 行: %2
    %3</source>
        <translation>第 %1 行: %2
    %3</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="101"/>
        <source>另有 %1 行</source>
        <translation>另有 %1 行</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="102"/>
        <source>不是設定檔編碼的文字</source>
        <translation>不是设定档编码的文字</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="103"/>
        <source>「=」前面的圖鑑編號不是整數</source>
        <translation>「=」前面的图鉴编号不是整数</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="105"/>
        <source>不是「名稱;系列;體力;力量;強度;速度;魔法」的寵物資料</source>
        <translation>不是「名称;系列;体力;力量;强度;速度;魔法」的宠物资料</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="107"/>
        <source>超過 %1 個字, 讀取時會被截斷</source>
        <translation>超过 %1 个字, 读取时会被截断</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="110"/>
        <source>無法寫入 %1：%2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="111"/>
        <source>檔案是唯讀的</source>
        <translation>档案是唯读的</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="112"/>
        <source>這是一個資料夾, 不是檔案</source>
        <translation>这是一个文件夹, 不是文件</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="113"/>
        <source>資料夾不存在</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="114"/>
        <source>檔案所在的資料夾是唯讀的</source>
        <translation>档案所在的资料夹是唯读的</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="115"/>
        <source>磁碟是唯讀的</source>
        <translation>磁碟是唯读的</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="116"/>
        <source>磁碟空間已滿</source>
        <translation>磁碟空间已满</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="118"/>
        <source>檔案無法讀取, 為免遺失其中的資料而不寫入</source>
        <translation>档案无法读取, 为免遗失其中的资料而不写入</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="120"/>
        <source>內容無法原樣存入檔案 (換行, 無效的名稱, 或檔案編碼沒有的字)</source>
        <translation>内容无法原样存入档案 (换行, 无效的名称, 或档案编码没有的字)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="122"/>
        <source>系統錯誤 %1 (%2)</source>
        <translation>系统错误 %1 (%2)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="123"/>
        <source>找不到設定檔</source>
        <translation>找不到设定档</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="125"/>
        <source>寵物 %1 的資料無法存入: %2</source>
        <translation>宠物 %1 的资料无法存入: %2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="128"/>
        <source>「%1」</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="130"/>
        <source>%1必須是 0 到 %2 的整數</source>
        <translation>%1必须是 0 到 %2 的整数</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="132"/>
        <source>%1不可換行</source>
        <translation>%1不可换行</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="134"/>
        <source>%1不可含有控制字元 %2</source>
        <translation>%1不可含有控制字元 %2</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="135"/>
        <source>%1前後不可有空白</source>
        <translation>%1前后不可有空白</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="136"/>
        <source>%1不可含有「;」</source>
        <translation>%1不可含有「;」</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="139"/>
        <source>%1中的「%2」無法存入設定檔 (檔案的編碼沒有這個字)</source>
        <translation>%1中的「%2」无法存入设定档 (档案的编码没有这个字)</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="141"/>
        <source>%1太長, 設定檔最多只能保存 %2 個字</source>
        <translation>%1太长, 设定档最多只能保存 %2 个字</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="143"/>
        <source>這筆資料存入設定檔後無法原樣讀回</source>
        <translation>这笔资料存入设定档后无法原样读回</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="146"/>
        <source>圖鑑編號</source>
        <translation>图鉴编号</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="147"/>
        <source>系列</source>
        <translation>系列</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="148"/>
        <source>寵物名稱</source>
        <translation>宠物名称</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="151"/>
        <source>生命</source>
        <translation>生命</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="151"/>
        <source>魔力</source>
        <translation>魔力</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="152"/>
        <source>攻擊</source>
        <translation>攻击</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="152"/>
        <source>防御</source>
        <translation>防御</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="153"/>
        <source>敏捷</source>
        <translation>敏捷</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="155"/>
        <source>體力</source>
        <translation>体力</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="155"/>
        <source>力量</source>
        <translation>力量</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="156"/>
        <source>強度</source>
        <translation>强度</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="156"/>
        <source>速度</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="157"/>
        <source>魔法</source>
        <translation>魔法</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="158"/>
        <source>寵物目前等級</source>
        <translation>宠物目前等级</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="159"/>
        <source>寵物入手等級</source>
        <translation>宠物入手等级</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="162"/>
        <source>血</source>
        <translation>血</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="162"/>
        <source>攻</source>
        <translation>攻</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="162"/>
        <source>防</source>
        <translation>防</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="163"/>
        <source>敏</source>
        <translation>敏</translation>
    </message>
    <message>
        <location filename="../engine/words.h" line="163"/>
        <source>魔</source>
        <translation>魔</translation>
    </message>
</context>
</TS>
