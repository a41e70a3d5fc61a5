// Menu 128: every popup, submenu and entry with its id and its English and Traditional Chinese
// text. The English texts, spacing included, are the program's resource texts.
#include "interaction/command_table.h"
#include "shell/resource_ids.h"

namespace orvane {
namespace {

// Builds the whole menu tree as constant data: Cmd, Popup and kSeparator make the entries, and
// MainMenu hands out the top level. Each submenu is an array of its own, and the popup entry that
// opens it holds only a span over that array. The arrays therefore stand children first, kPan
// before kView and kView before kMainMenu. Being constexpr at namespace scope, the tree is ready
// before any code runs, and reading it allocates nothing. A key after '\t' is text alone; the
// binding comes from the accelerator table, so a changed key must be changed in both.
constexpr MenuItem Cmd(int id, const char* english, const char* chinese) {
    return MenuItem{MenuItemKind::Command, id, english, chinese, {}};
}

// The array passed as items converts to a span that takes its length from the array type, so a new
// entry in a submenu needs no count changed. The span does not own the entries: pass only arrays
// with static storage. The id stays 0, so code looking for an id should test the kind first.
constexpr MenuItem Popup(const char* english, const char* chinese,
                         std::span<const MenuItem> items) {
    return MenuItem{MenuItemKind::Popup, 0, english, chinese, items};
}

// The defaults of MenuItem already describe a separator: that kind, id 0, empty texts and no
// entries. Each use in an array is a copy of this value.
constexpr MenuItem kSeparator{};

// Both languages use the same mnemonic letter for each entry, and no letter occurs twice in this
// popup. Import takes P because Insert already has I.
constexpr MenuItem kFile[] = {
    Cmd(kCmdFileNew, "&New", "新增(&N)"),
    Cmd(kCmdFileOpen, "&Open", "開啟(&O)"),
    Cmd(kCmdFileInsert, "&Insert", "插入(&I)"),
    kSeparator,
    Cmd(kCmdFileSave, "&Save", "儲存(&S)"),
    Cmd(kCmdFileSaveAs, "Save &As", "另存新檔(&A)"),
    Cmd(kCmdFileSaveViews, "Save &views", "儲存視圖(&V)"),
    kSeparator,
    Cmd(kCmdFileDatabase, "Data&base\tB", "資料庫(&B)\tB"),
    Cmd(kCmdFileRestore, "&Restore", "還原備份(&R)"),
    kSeparator,
    Cmd(kCmdFileExport, "&Export", "匯出(&E)"),
    // The menu is the only way to reach Import, so both languages list it beside Export.
    Cmd(kCmdFileImport, "Im&port", "輸入(&P)"),
    kSeparator,
    Cmd(kCmdFileExit, "E&xit", "結束(&X)"),
};

constexpr MenuItem kEdit[] = {
    Cmd(kCmdEditUndo, "&Undo", "復原(&U)"),
    Cmd(kCmdEditRedo, "&Redo", "重做(&R)"),
    kSeparator,
    Cmd(kCmdEditHide, "&Hide", "隱藏(&H)"),
    Cmd(kCmdEditUnhide, "Unh&ide", "取消隱藏(&I)"),
    Cmd(kCmdEditSwapHide, "&SwapHide", "交換隱藏(&S)"),
    kSeparator,
    Cmd(kCmdEditDelete, "&Delete", "刪除(&D)"),
    Cmd(kCmdEditUndelete, "Und&elete", "取消刪除(&E)"),
    kSeparator,
    Cmd(kCmdEditMaterial, "&Material", "材質(&M)"),
};

// These texts show no key. The ids belong to the view, apart from the flips of objects in the Copy
// and Deform menus.
constexpr MenuItem kPan[] = {
    Cmd(kCmdViewPanUp, "&Up", "上(&U)"),
    Cmd(kCmdViewPanDown, "&Down", "下(&D)"),
    Cmd(kCmdViewPanLeft, "&Left", "左(&L)"),
    Cmd(kCmdViewPanRight, "&Right", "右(&R)"),
};

// The four letters need to differ only among themselves, since a mnemonic counts within its own
// popup; the I, O, B and A here do not clash with those in kView.
constexpr MenuItem kZoom[] = {
    Cmd(kCmdViewZoomIn, "&In", "放大(&I)"),
    Cmd(kCmdViewZoomOut, "&Out", "縮小(&O)"),
    Cmd(kCmdViewZoomBox, "&Box", "框選(&B)"),
    Cmd(kCmdViewZoomAll, "&All", "全部(&A)"),
};

// Turns the view, not the picked objects: the entries share their directions with kCopyFlip90 and
// kDeformFlip90 but carry ids of their own.
constexpr MenuItem kFlip[] = {
    Cmd(kCmdViewFlipUp, "&Up", "向上(&U)"),
    Cmd(kCmdViewFlipDown, "&Down", "向下(&D)"),
    Cmd(kCmdViewFlipLeft, "&Left", "向左(&L)"),
    Cmd(kCmdViewFlipRight, "&Right", "向右(&R)"),
};

constexpr MenuItem kRoll[] = {
    Cmd(kCmdViewRollLeft, "&Left", "向左(&L)"),
    Cmd(kCmdViewRollRight, "&Right", "向右(&R)"),
};

// Mnemonic and shown key are separate things: Snap has the mnemonic N but shows Z, while the
// display modes and single views use one character for both. The runs of spaces inside the English
// texts belong to them; PlainMenuText trims those before the tab. Entries without '&', such as the
// paired views and the four popups, have no mnemonic in either language.
constexpr MenuItem kView[] = {
    Cmd(kCmdViewBackground, "&Background", "背景(&B)"),
    Cmd(kCmdViewGridSettings, "&Grid Settings", "格點設定(&G)"),
    Cmd(kCmdViewSnap, "S&nap\tZ", "鎖點(&N)\tZ"),
    kSeparator,
    Cmd(kCmdViewNormalWire, "Normal &wire frame       \tW", "一般線框(&W)\tW"),
    Cmd(kCmdViewQuickWire, "&Quick wire frame\tQ", "快速線框(&Q)\tQ"),
    Cmd(kCmdViewMeshWire, "M&esh wire frame\tE", "網格線框(&E)\tE"),
    Cmd(kCmdViewShading, "&Shading in color\tS", "彩色著色(&S)\tS"),
    Cmd(kCmdViewRendering, "Ren&dering\tD", "彩現(&D)\tD"),
    kSeparator,
    Cmd(kCmdViewFront, "&Front view   ( X/Z )\tF", "前視圖 ( X/Z )(&F)\tF"),
    Cmd(kCmdViewRight, "&Right  view ( Y/Z )\tR", "右視圖 ( Y/Z )(&R)\tR"),
    Cmd(kCmdViewTop, "&Top View   ( X/Y )\tT", "上視圖 ( X/Y )(&T)\tT"),
    Cmd(kCmdView3D, "&3 dimensional view\t3", "立體視圖(&3)\t3"),
    Cmd(kCmdViewFrontRight, "Front and Right views", "前視與右視圖"),
    Cmd(kCmdViewFrontTop, "Front and Top views", "前視與上視圖"),
    Cmd(kCmdViewFour, "Four views", "四個視圖"),
    kSeparator,
    Popup("Pan", "平移", kPan),
    Popup("Zoom", "縮放", kZoom),
    Popup("Flip", "翻轉", kFlip),
    Popup("Roll", "滾轉", kRoll),
    kSeparator,
    Cmd(kCmdViewReset, "Reset v&iew", "重設視圖(&I)"),
};

// Block takes K because Boolean has B, and Pick CV takes V because Curve has C. In the T-Line
// entry the mark stands before the hyphen, so the mnemonic is '-' itself.
constexpr MenuItem kPick[] = {
    Cmd(kCmdPickPick, "&Pick", "選取(&P)"),
    Cmd(kCmdPickCv, "Pick C&V", "選取控制點(&V)"),
    kSeparator,
    Cmd(kCmdPickAll, "&All", "全部(&A)"),
    Cmd(kCmdPickCurve, "&Curve", "曲線(&C)"),
    Cmd(kCmdPickSurface, "&Surface", "曲面(&S)"),
    Cmd(kCmdPickBoolean, "&Boolean", "布林體(&B)"),
    Cmd(kCmdPickBlock, "Bloc&k", "塊體(&K)"),
    Cmd(kCmdPickJewel, "&Jewel", "寶石(&J)"),
    Cmd(kCmdPickLight, "&Light", "光源(&L)"),
    Cmd(kCmdPickTLine, "T&-Line", "輔助線(&-)"),
};

// Same directions as kDeformFlip90, but these ids make turned copies and show Ctrl where the
// others show Shift. Keep each id with its own modifier when editing either array.
constexpr MenuItem kCopyFlip90[] = {
    Cmd(kCmdCopyFlipUp, "&Up\tCtrl-Up", "向上(&U)\tCtrl-Up"),
    Cmd(kCmdCopyFlipDown, "&Down        \tCtrl-Down", "向下(&D)\tCtrl-Down"),
    Cmd(kCmdCopyFlipLeft, "&Left\tCtrl-Left", "向左(&L)\tCtrl-Left"),
    Cmd(kCmdCopyFlipRight, "&Right\tCtrl-Right", "向右(&R)\tCtrl-Right"),
};

// "Cut&&&Paste" reads from the left: "&&" gives a literal '&', then "&P" marks the P, so the entry
// shows Cut&Paste with mnemonic P. With one '&' fewer the mnemonic would be lost.
constexpr MenuItem kCopy[] = {
    Cmd(kCmdCopyCutPaste, "Cut&&&Paste", "剪下與貼上(&P)"),
    Popup("&Flip 90", "翻轉 90 度(&F)", kCopyFlip90),
    kSeparator,
    Cmd(kCmdCopyVertMirror, "&Vert-Mirror", "垂直鏡射(&V)"),
    Cmd(kCmdCopyHoriMirror, "&Hori-Mirror", "水平鏡射(&H)"),
    Cmd(kCmdCopyCycle, "&Cycle", "環狀複製(&C)"),
    Cmd(kCmdCopyExtend, "&Extend", "延伸複製(&E)"),
    Cmd(kCmdCopyRevolve, "&Revolve", "旋轉複製(&R)"),
};

// These ids belong to the Deform menu and show Shift; the Copy menu's counterparts show Ctrl.
constexpr MenuItem kDeformFlip90[] = {
    Cmd(kCmdDeformFlipUp, "&Up\tShift-Up", "向上(&U)\tShift-Up"),
    Cmd(kCmdDeformFlipDown, "&Down        \tShift-Down", "向下(&D)\tShift-Down"),
    Cmd(kCmdDeformFlipLeft, "&Left\tShift-Left", "向左(&L)\tShift-Left"),
    Cmd(kCmdDeformFlipRight, "&Right\tShift-Right", "向右(&R)\tShift-Right"),
};

constexpr MenuItem kUvMap[] = {
    Cmd(kCmdDeformUvMapSingle, "&Single", "單一(&S)"),
    Cmd(kCmdDeformUvMapMultiple, "&Multiple", "多個(&M)"),
};

constexpr MenuItem kDeform[] = {
    Cmd(kCmdDeformXform, "&Xform", "變換(&X)"),
    Popup("&Flip 90", "翻轉 90 度(&F)", kDeformFlip90),
    kSeparator,
    Cmd(kCmdDeformBend, "&Bend", "彎曲(&B)"),
    Cmd(kCmdDeformTaper, "&Taper", "錐化(&T)"),
    Cmd(kCmdDeformSkew, "&Skew", "傾斜(&S)"),
    Cmd(kCmdDeformTwist, "Tw&ist", "扭轉(&I)"),
    Cmd(kCmdDeformSkTwist, "S&k-twist", "傾斜扭轉(&K)"),
    Cmd(kCmdDeformWhirl, "&Whirl", "漩渦(&W)"),
    kSeparator,
    Popup("&UV-Map", "UV 貼圖(&U)", kUvMap),
    Cmd(kCmdDeformProjMap, "&ProjMap", "投影貼圖(&P)"),
};

// Repeats the texts of the first six entries of kCurve with different ids. Each id here leads to
// the Adjust pick for the same kind of curve, so a kind added to one list needs its partner in the
// other.
constexpr MenuItem kAdjust[] = {
    Cmd(kCmdCurveAdjustSimple, "&Simple", "簡單(&S)"),
    Cmd(kCmdCurveAdjustVertMirror, "&Vert-Mirror", "垂直鏡射(&V)"),
    Cmd(kCmdCurveAdjustHoriMirror, "&Hori-Mirror", "水平鏡射(&H)"),
    Cmd(kCmdCurveAdjustCycle, "&Cycle", "環狀(&C)"),
    Cmd(kCmdCurveAdjustExtend, "&Extend", "延伸(&E)"),
    Cmd(kCmdCurveAdjustRevolve, "&Revolve", "旋轉(&R)"),
};

// Close, Open, Reverse and Divide carry no mnemonic; C, for one, already belongs to Cycle.
constexpr MenuItem kCurve[] = {
    Cmd(kCmdCurveSimple, "&Simple", "簡單(&S)"),
    Cmd(kCmdCurveVertMirror, "&Vert-Mirror", "垂直鏡射(&V)"),
    Cmd(kCmdCurveHoriMirror, "&Hori-Mirror", "水平鏡射(&H)"),
    Cmd(kCmdCurveCycle, "&Cycle", "環狀(&C)"),
    Cmd(kCmdCurveExtend, "&Extend", "延伸(&E)"),
    Cmd(kCmdCurveRevolve, "&Revolve", "旋轉(&R)"),
    Cmd(kCmdCurveSketch, "S&ketch", "草繪(&K)"),
    kSeparator,
    Cmd(kCmdCurveLine, "&Line", "直線(&L)"),
    Cmd(kCmdCurveCircle, "C&ircle", "圓(&I)"),
    Cmd(kCmdCurvePolygon, "&Polygon", "多邊形(&P)"),
    kSeparator,
    Popup("&Adjust", "調整(&A)", kAdjust),
    kSeparator,
    Cmd(kCmdCurveClose, "Close", "封閉"),
    Cmd(kCmdCurveOpen, "Open", "開放"),
    Cmd(kCmdCurveReverse, "Reverse", "反向"),
    Cmd(kCmdCurveDivide, "Divide", "細分"),
};

constexpr MenuItem kPipe[] = {
    Cmd(kCmdSurfacePipeHoriSection, "&Hori-Section", "水平截面(&H)"),
    Cmd(kCmdSurfacePipeVertSection, "&Vert-Section", "垂直截面(&V)"),
    Cmd(kCmdSurfacePipeCircular, "C&ircular", "圓形截面(&I)"),
};

// Close, Open and Reverse also appear in kCurve and kSurface with the same texts. Only the id
// tells them apart, so never look up a command by its text.
constexpr MenuItem kVCurves[] = {
    Cmd(kCmdSurfaceVCurvesClose, "Close", "封閉"),
    Cmd(kCmdSurfaceVCurvesOpen, "Open", "開放"),
    Cmd(kCmdSurfaceVCurvesReverse, "Reverse", "反向"),
};

// Holds two nested popups, kPipe and kVCurves, which must be defined above it.
constexpr MenuItem kSurface[] = {
    Cmd(kCmdSurfaceExtend, "&Extend", "延伸(&E)"),
    Cmd(kCmdSurfaceRevolve, "&Revolve", "旋轉(&R)"),
    Cmd(kCmdSurfaceLoft, "&Loft", "放樣(&L)"),
    Popup("&Pipe", "管狀(&P)", kPipe),
    Cmd(kCmdSurfaceRail, "R&ail", "沿軌道(&A)"),
    kSeparator,
    Cmd(kCmdSurfaceCylinder, "C&ylinder", "圓柱(&Y)"),
    Cmd(kCmdSurfaceCone, "C&one", "圓錐(&O)"),
    Cmd(kCmdSurfaceSphere, "&Sphere", "球體(&S)"),
    kSeparator,
    Cmd(kCmdSurfaceClose, "Close", "封閉"),
    Cmd(kCmdSurfaceOpen, "Open", "開放"),
    Cmd(kCmdSurfaceReverse, "Reverse", "反向"),
    Cmd(kCmdSurfaceDivide, "Divide", "細分"),
    Cmd(kCmdSurfaceStep, "Step", "步數"),
    Cmd(kCmdSurfaceSwapUV, "Swap U/V", "交換 U/V"),
    Popup("&V-Curves", "V 曲線(&V)", kVCurves),
    kSeparator,
    Cmd(kCmdSurfaceRingBlank, "Ring &Blank", "戒指胚(&B)"),
    Cmd(kCmdSurfaceTrimByCurve, "&Trim by Curve", "以曲線修剪(&T)"),
};

// Opened from Misc, hence the Misc ids. Subtract starts a pick mode, while the other three act at
// once on what is picked.
constexpr MenuItem kBoolean[] = {
    Cmd(kCmdMiscUnion, "&Union", "聯集(&U)"),
    Cmd(kCmdMiscIntersect, "&Intersect", "交集(&I)"),
    Cmd(kCmdMiscSubtract, "&Subtract", "差集(&S)"),
    Cmd(kCmdMiscDisBoolean, "&Dis-Boolean", "解除布林(&D)"),
};

// The texts are plain char literals with characters beyond ASCII, here even in the English "Pavé",
// so the compiler's source and execution character sets decide the bytes stored.
constexpr MenuItem kSetting[] = {
    Cmd(kCmdSettingPlaceStone, "&Place stone...", "放置寶石(&P)..."),
    Cmd(kCmdSettingPave, "Pa&vé along a curve...", "沿曲線密釘鑲(&V)..."),
};

constexpr MenuItem kMisc[] = {
    Popup("&Boolean", "布林運算(&B)", kBoolean),
    Cmd(kCmdMiscBlock, "Bloc&k", "塊體(&K)"),
    Cmd(kCmdMiscJewel, "&Jewel", "寶石(&J)"),
    Cmd(kCmdMiscLight, "&Light", "光源(&L)"),
    Cmd(kCmdMiscText, "&Text", "文字(&T)"),
    Cmd(kCmdMiscTLine, "T&-Line", "輔助線(&-)"),
    kSeparator,
    Cmd(kCmdMiscRenderToFile, "&Render to file", "彩現至檔案(&R)"),
    kSeparator,
    Cmd(kCmdMiscCutIntoSlices, "&Cut into Slices", "切成薄片(&C)"),
    Cmd(kCmdMiscShowSlices, "Show s&lices", "顯示薄片(&L)"),
    Cmd(kCmdMiscNcProgram, "&NC program", "NC 程式(&N)"),
    Cmd(kCmdMiscShowNcProgram, "Show NC &program", "顯示 NC 程式(&P)"),
    kSeparator,
    Cmd(kCmdMiscVolumeMass, "&Volume / Mass", "體積 / 質量(&V)"),
    Cmd(kCmdMiscMeasureDistance, "&Measure distance", "測量距離(&M)"),
    kSeparator,
    Popup("&Setting", "鑲嵌(&S)", kSetting),
};

constexpr MenuItem kHelp[] = {
    Cmd(kCmdHelpContents, "&Contents", "目錄(&C)"),
    kSeparator,
    Cmd(kCmdHelpAbout, "&About Orvane...", "關於 Orvane(&A)..."),
};

// The order here is the order of the menu bar. Curve takes U because Copy has C; the ten letters
// are distinct, and both languages share them.
constexpr MenuItem kMainMenu[] = {
    Popup("&File", "檔案(&F)", kFile),   Popup("&Edit", "編輯(&E)", kEdit),
    Popup("&View", "檢視(&V)", kView),   Popup("&Pick", "選取(&P)", kPick),
    Popup("&Copy", "複製(&C)", kCopy),   Popup("&Deform", "變形(&D)", kDeform),
    Popup("C&urve", "曲線(&U)", kCurve), Popup("&Surface", "曲面(&S)", kSurface),
    Popup("&Misc", "其他(&M)", kMisc),   Popup("&Help", "說明(&H)", kHelp),
};

}  // namespace

std::span<const MenuItem> MainMenu() {
    // The array converts to a span over static storage, so callers may keep the result but must
    // not free it. Entries nest: a full walk has to descend into the items of each popup, as in
    // View, then Pan, then Up.
    return kMainMenu;
}

}  // namespace orvane
