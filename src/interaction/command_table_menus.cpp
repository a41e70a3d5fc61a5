// Menu 128: every popup, submenu and entry with its id and its English and Traditional Chinese
// text. The English texts, spacing included, are the program's resource texts.
#include "interaction/command_table.h"

namespace orvane {
namespace {

constexpr MenuItem Cmd(int id, const char* english, const char* chinese) {
    return MenuItem{MenuItemKind::Command, id, english, chinese, {}};
}

constexpr MenuItem Popup(const char* english, const char* chinese,
                         std::span<const MenuItem> items) {
    return MenuItem{MenuItemKind::Popup, 0, english, chinese, items};
}

constexpr MenuItem kSeparator{};

constexpr MenuItem kFile[] = {
    Cmd(57600, "&New", "新增(&N)"),
    Cmd(57601, "&Open", "開啟(&O)"),
    Cmd(32865, "&Insert", "插入(&I)"),
    kSeparator,
    Cmd(57603, "&Save", "儲存(&S)"),
    Cmd(57604, "Save &As", "另存新檔(&A)"),
    Cmd(32976, "Save &views", "儲存視圖(&V)"),
    kSeparator,
    Cmd(33007, "Data&base\tB", "資料庫(&B)\tB"),
    Cmd(32930, "&Restore", "還原備份(&R)"),
    kSeparator,
    Cmd(32926, "&Export", "匯出(&E)"),
    // Import is the only way to reach 33019, so both languages list it beside Export.
    Cmd(33019, "Im&port", "匯入(&P)"),
    kSeparator,
    Cmd(57665, "E&xit", "結束(&X)"),
};

constexpr MenuItem kEdit[] = {
    Cmd(57643, "&Undo", "復原(&U)"),
    Cmd(57644, "&Redo", "重做(&R)"),
    kSeparator,
    Cmd(32875, "&Hide", "隱藏(&H)"),
    Cmd(32876, "Unh&ide", "取消隱藏(&I)"),
    Cmd(32877, "&SwapHide", "交換隱藏(&S)"),
    kSeparator,
    Cmd(32878, "&Delete", "刪除(&D)"),
    Cmd(32879, "Und&elete", "取消刪除(&E)"),
    kSeparator,
    Cmd(32949, "&Material", "材質(&M)"),
};

constexpr MenuItem kPan[] = {
    Cmd(20130, "&Up", "上(&U)"),
    Cmd(20131, "&Down", "下(&D)"),
    Cmd(20132, "&Left", "左(&L)"),
    Cmd(20133, "&Right", "右(&R)"),
};

constexpr MenuItem kZoom[] = {
    Cmd(20140, "&In", "放大(&I)"),
    Cmd(20141, "&Out", "縮小(&O)"),
    Cmd(32904, "&Box", "框選(&B)"),
    Cmd(32962, "&All", "全部(&A)"),
};

constexpr MenuItem kFlip[] = {
    Cmd(20150, "&Up", "向上(&U)"),
    Cmd(20151, "&Down", "向下(&D)"),
    Cmd(20152, "&Left", "向左(&L)"),
    Cmd(20153, "&Right", "向右(&R)"),
};

constexpr MenuItem kRoll[] = {
    Cmd(20160, "&Left", "向左(&L)"),
    Cmd(20161, "&Right", "向右(&R)"),
};

constexpr MenuItem kView[] = {
    Cmd(32956, "&Background", "背景(&B)"),
    Cmd(33010, "&Grid Settings", "格點設定(&G)"),
    Cmd(32960, "S&nap\tZ", "鎖點(&N)\tZ"),
    kSeparator,
    Cmd(20011, "Normal &wire frame       \tW", "一般線框(&W)\tW"),
    Cmd(20010, "&Quick wire frame\tQ", "快速線框(&Q)\tQ"),
    Cmd(20013, "M&esh wire frame\tE", "網格線框(&E)\tE"),
    Cmd(20012, "&Shading in color\tS", "彩色著色(&S)\tS"),
    Cmd(32941, "Ren&dering\tD", "彩現(&D)\tD"),
    kSeparator,
    Cmd(20020, "&Front view   ( X/Z )\tF", "前視圖 ( X/Z )(&F)\tF"),
    Cmd(32886, "&Right  view ( Y/Z )\tR", "右視圖 ( Y/Z )(&R)\tR"),
    Cmd(32887, "&Top View   ( X/Y )\tT", "上視圖 ( X/Y )(&T)\tT"),
    Cmd(32888, "&3 dimensional view\t3", "立體視圖(&3)\t3"),
    Cmd(32889, "Front and Right views", "前視與右視圖"),
    Cmd(32890, "Front and Top views", "前視與上視圖"),
    Cmd(32891, "Four views", "四個視圖"),
    kSeparator,
    Popup("Pan", "平移", kPan),
    Popup("Zoom", "縮放", kZoom),
    Popup("Flip", "翻轉", kFlip),
    Popup("Roll", "滾轉", kRoll),
    kSeparator,
    Cmd(32897, "Reset v&iew", "重設視圖(&I)"),
};

constexpr MenuItem kPick[] = {
    Cmd(32768, "&Pick", "選取(&P)"),
    Cmd(32934, "Pick C&V", "選取控制點(&V)"),
    kSeparator,
    Cmd(32771, "&All", "全部(&A)"),
    Cmd(32769, "&Curve", "曲線(&C)"),
    Cmd(32770, "&Surface", "曲面(&S)"),
    Cmd(32977, "&Boolean", "布林體(&B)"),
    Cmd(32992, "Bloc&k", "塊體(&K)"),
    Cmd(32955, "&Jewel", "寶石(&J)"),
    Cmd(32954, "&Light", "光源(&L)"),
    Cmd(32959, "T&-Line", "輔助線(&-)"),
};

constexpr MenuItem kCopyFlip90[] = {
    Cmd(32545, "&Up\tCtrl-Up", "向上(&U)\tCtrl-Up"),
    Cmd(32548, "&Down        \tCtrl-Down", "向下(&D)\tCtrl-Down"),
    Cmd(32547, "&Left\tCtrl-Left", "向左(&L)\tCtrl-Left"),
    Cmd(32546, "&Right\tCtrl-Right", "向右(&R)\tCtrl-Right"),
};

constexpr MenuItem kCopy[] = {
    Cmd(32783, "Cut&&&Paste", "剪下與貼上(&P)"),
    Popup("&Flip 90", "翻轉 90 度(&F)", kCopyFlip90),
    kSeparator,
    Cmd(32791, "&Vert-Mirror", "垂直鏡射(&V)"),
    Cmd(32790, "&Hori-Mirror", "水平鏡射(&H)"),
    Cmd(32785, "&Cycle", "環狀複製(&C)"),
    Cmd(32786, "&Extend", "延伸複製(&E)"),
    Cmd(32787, "&Revolve", "旋轉複製(&R)"),
};

constexpr MenuItem kDeformFlip90[] = {
    Cmd(32549, "&Up\tShift-Up", "向上(&U)\tShift-Up"),
    Cmd(32551, "&Down        \tShift-Down", "向下(&D)\tShift-Down"),
    Cmd(32550, "&Left\tShift-Left", "向左(&L)\tShift-Left"),
    Cmd(32984, "&Right\tShift-Right", "向右(&R)\tShift-Right"),
};

constexpr MenuItem kUvMap[] = {
    Cmd(32942, "&Single", "單一(&S)"),
    Cmd(32943, "&Multiple", "多個(&M)"),
};

constexpr MenuItem kDeform[] = {
    Cmd(32866, "&Xform", "變換(&X)"),
    Popup("&Flip 90", "翻轉 90 度(&F)", kDeformFlip90),
    kSeparator,
    Cmd(32825, "&Bend", "彎曲(&B)"),
    Cmd(32826, "&Taper", "錐化(&T)"),
    Cmd(32827, "&Skew", "傾斜(&S)"),
    Cmd(32828, "Tw&ist", "扭轉(&I)"),
    Cmd(32829, "S&k-twist", "傾斜扭轉(&K)"),
    Cmd(32830, "&Whirl", "漩渦(&W)"),
    kSeparator,
    Popup("&UV-Map", "UV 貼圖(&U)", kUvMap),
    Cmd(32936, "&ProjMap", "投影貼圖(&P)"),
};

constexpr MenuItem kAdjust[] = {
    Cmd(32842, "&Simple", "簡單(&S)"),          Cmd(32843, "&Vert-Mirror", "垂直鏡射(&V)"),
    Cmd(32844, "&Hori-Mirror", "水平鏡射(&H)"), Cmd(32845, "&Cycle", "環狀(&C)"),
    Cmd(32846, "&Extend", "延伸(&E)"),          Cmd(32847, "&Revolve", "旋轉(&R)"),
};

constexpr MenuItem kCurve[] = {
    Cmd(32793, "&Simple", "簡單(&S)"),
    Cmd(32795, "&Vert-Mirror", "垂直鏡射(&V)"),
    Cmd(32794, "&Hori-Mirror", "水平鏡射(&H)"),
    Cmd(32796, "&Cycle", "環狀(&C)"),
    Cmd(32797, "&Extend", "延伸(&E)"),
    Cmd(32798, "&Revolve", "旋轉(&R)"),
    Cmd(32983, "S&ketch", "草繪(&K)"),
    kSeparator,
    Cmd(32799, "&Line", "直線(&L)"),
    Cmd(32800, "C&ircle", "圓(&I)"),
    Cmd(32801, "&Polygon", "多邊形(&P)"),
    kSeparator,
    Popup("&Adjust", "調整(&A)", kAdjust),
    kSeparator,
    Cmd(32912, "Close", "封閉"),
    Cmd(32913, "Open", "開放"),
    Cmd(32914, "Reverse", "反向"),
    Cmd(32945, "Divide", "細分"),
};

constexpr MenuItem kPipe[] = {
    Cmd(32808, "&Hori-Section", "水平截面(&H)"),
    Cmd(32809, "&Vert-Section", "垂直截面(&V)"),
    Cmd(32807, "C&ircular", "圓形截面(&I)"),
};

constexpr MenuItem kVCurves[] = {
    Cmd(32861, "Close", "封閉"),
    Cmd(32862, "Open", "開放"),
    Cmd(32868, "Reverse", "反向"),
};

constexpr MenuItem kSurface[] = {
    Cmd(32802, "&Extend", "延伸(&E)"),
    Cmd(32803, "&Revolve", "旋轉(&R)"),
    Cmd(32804, "&Loft", "放樣(&L)"),
    Popup("&Pipe", "管狀(&P)", kPipe),
    Cmd(32915, "R&ail", "沿軌道(&A)"),
    kSeparator,
    Cmd(32980, "C&ylinder", "圓柱(&Y)"),
    Cmd(32981, "C&one", "圓錐(&O)"),
    Cmd(32982, "&Sphere", "球體(&S)"),
    kSeparator,
    Cmd(32925, "Close", "封閉"),
    Cmd(32917, "Open", "開放"),
    Cmd(32918, "Reverse", "反向"),
    Cmd(32946, "Divide", "細分"),
    Cmd(32966, "Step", "步數"),
    Cmd(32920, "Swap U/V", "交換 U/V"),
    Popup("&V-Curves", "V 曲線(&V)", kVCurves),
};

constexpr MenuItem kBoolean[] = {
    Cmd(32971, "&Union", "聯集(&U)"),
    Cmd(32968, "&Intersect", "交集(&I)"),
    Cmd(32975, "&Subtract", "差集(&S)"),
    Cmd(32973, "&Dis-Boolean", "解除布林(&D)"),
};

constexpr MenuItem kMisc[] = {
    Popup("&Boolean", "布林運算(&B)", kBoolean),
    Cmd(32944, "Bloc&k", "塊體(&K)"),
    Cmd(32940, "&Jewel", "寶石(&J)"),
    Cmd(32953, "&Light", "光源(&L)"),
    Cmd(32939, "&Text", "文字(&T)"),
    Cmd(32958, "T&-Line", "輔助線(&-)"),
    kSeparator,
    Cmd(32932, "&Render to file", "彩現至檔案(&R)"),
    kSeparator,
    Cmd(32974, "&Cut into Slices", "切成薄片(&C)"),
    Cmd(32979, "Show s&lices", "顯示薄片(&L)"),
    Cmd(32933, "&NC program", "NC 程式(&N)"),
    Cmd(32961, "Show NC &program", "顯示 NC 程式(&P)"),
    kSeparator,
    Cmd(33009, "&Volume / Mass", "體積 / 質量(&V)"),
    Cmd(33015, "&Measure distance", "測量距離(&M)"),
};

constexpr MenuItem kHelp[] = {
    Cmd(57666, "&Contents", "目錄(&C)"),
    kSeparator,
    Cmd(57664, "&About Orvane...", "關於 Orvane(&A)..."),
};

constexpr MenuItem kMainMenu[] = {
    Popup("&File", "檔案(&F)", kFile),   Popup("&Edit", "編輯(&E)", kEdit),
    Popup("&View", "檢視(&V)", kView),   Popup("&Pick", "選取(&P)", kPick),
    Popup("&Copy", "複製(&C)", kCopy),   Popup("&Deform", "變形(&D)", kDeform),
    Popup("C&urve", "曲線(&U)", kCurve), Popup("&Surface", "曲面(&S)", kSurface),
    Popup("&Misc", "其他(&M)", kMisc),   Popup("&Help", "說明(&H)", kHelp),
};

}  // namespace

std::span<const MenuItem> MainMenu() {
    return kMainMenu;
}

}  // namespace orvane
