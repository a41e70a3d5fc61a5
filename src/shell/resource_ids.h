// The command ids of menu 128, its accelerators and toolbar, and the ids of the string table,
// named once for every layer: the command table, the handlers, the toolbar icons and the tests.
#pragma once

namespace orvane {

// Command ids, by menu family.

// File menu.
inline constexpr int kCmdFileNew = 57600;
inline constexpr int kCmdFileOpen = 57601;
inline constexpr int kCmdFileInsert = 32865;
inline constexpr int kCmdFileSave = 57603;
inline constexpr int kCmdFileSaveAs = 57604;
inline constexpr int kCmdFileSaveViews = 32976;
inline constexpr int kCmdFileDatabase = 33007;
inline constexpr int kCmdFileRestore = 32930;
inline constexpr int kCmdFileExport = 32926;
inline constexpr int kCmdFileImport = 33019;
inline constexpr int kCmdFileExit = 57665;

// Edit menu.
inline constexpr int kCmdEditUndo = 57643;
inline constexpr int kCmdEditRedo = 57644;
inline constexpr int kCmdEditHide = 32875;
inline constexpr int kCmdEditUnhide = 32876;
inline constexpr int kCmdEditSwapHide = 32877;
inline constexpr int kCmdEditDelete = 32878;
inline constexpr int kCmdEditUndelete = 32879;
inline constexpr int kCmdEditMaterial = 32949;

// View menu (with its Pan, Zoom, Flip and Roll submenus) and the view commands without an entry.
inline constexpr int kCmdViewBackground = 32956;
inline constexpr int kCmdViewGridSettings = 33010;
inline constexpr int kCmdViewSnap = 32960;
inline constexpr int kCmdViewNormalWire = 20011;
inline constexpr int kCmdViewQuickWire = 20010;
inline constexpr int kCmdViewMeshWire = 20013;
inline constexpr int kCmdViewShading = 20012;
inline constexpr int kCmdViewRendering = 32941;
inline constexpr int kCmdViewFront = 20020;
inline constexpr int kCmdViewRight = 32886;
inline constexpr int kCmdViewTop = 32887;
inline constexpr int kCmdView3D = 32888;
inline constexpr int kCmdViewFrontRight = 32889;
inline constexpr int kCmdViewFrontTop = 32890;
inline constexpr int kCmdViewFour = 32891;
inline constexpr int kCmdViewPanUp = 20130;
inline constexpr int kCmdViewPanDown = 20131;
inline constexpr int kCmdViewPanLeft = 20132;
inline constexpr int kCmdViewPanRight = 20133;
inline constexpr int kCmdViewZoomIn = 20140;
inline constexpr int kCmdViewZoomOut = 20141;
inline constexpr int kCmdViewZoomBox = 32904;
inline constexpr int kCmdViewZoomAll = 32962;
inline constexpr int kCmdViewFlipUp = 20150;
inline constexpr int kCmdViewFlipDown = 20151;
inline constexpr int kCmdViewFlipLeft = 20152;
inline constexpr int kCmdViewFlipRight = 20153;
inline constexpr int kCmdViewRollLeft = 20160;
inline constexpr int kCmdViewRollRight = 20161;
inline constexpr int kCmdViewReset = 32897;
inline constexpr int kCmdViewRedrawFlagged = 32898;

// Pick menu.
inline constexpr int kCmdPickPick = 32768;
inline constexpr int kCmdPickCv = 32934;
inline constexpr int kCmdPickAll = 32771;
inline constexpr int kCmdPickCurve = 32769;
inline constexpr int kCmdPickSurface = 32770;
inline constexpr int kCmdPickBoolean = 32977;
inline constexpr int kCmdPickBlock = 32992;
inline constexpr int kCmdPickJewel = 32955;
inline constexpr int kCmdPickLight = 32954;
inline constexpr int kCmdPickTLine = 32959;

// Copy menu.
inline constexpr int kCmdCopyCutPaste = 32783;
inline constexpr int kCmdCopyFlipUp = 32545;
inline constexpr int kCmdCopyFlipDown = 32548;
inline constexpr int kCmdCopyFlipLeft = 32547;
inline constexpr int kCmdCopyFlipRight = 32546;
inline constexpr int kCmdCopyVertMirror = 32791;
inline constexpr int kCmdCopyHoriMirror = 32790;
inline constexpr int kCmdCopyCycle = 32785;
inline constexpr int kCmdCopyExtend = 32786;
inline constexpr int kCmdCopyRevolve = 32787;

// Deform menu.
inline constexpr int kCmdDeformXform = 32866;
inline constexpr int kCmdDeformFlipUp = 32549;
inline constexpr int kCmdDeformFlipDown = 32551;
inline constexpr int kCmdDeformFlipLeft = 32550;
inline constexpr int kCmdDeformFlipRight = 32984;
inline constexpr int kCmdDeformBend = 32825;
inline constexpr int kCmdDeformTaper = 32826;
inline constexpr int kCmdDeformSkew = 32827;
inline constexpr int kCmdDeformTwist = 32828;
inline constexpr int kCmdDeformSkTwist = 32829;
inline constexpr int kCmdDeformWhirl = 32830;
inline constexpr int kCmdDeformUvMapSingle = 32942;
inline constexpr int kCmdDeformUvMapMultiple = 32943;
inline constexpr int kCmdDeformProjMap = 32936;

// Curve menu (with Adjust) and the curve commands without an entry.
inline constexpr int kCmdCurveSimple = 32793;
inline constexpr int kCmdCurveVertMirror = 32795;
inline constexpr int kCmdCurveHoriMirror = 32794;
inline constexpr int kCmdCurveCycle = 32796;
inline constexpr int kCmdCurveExtend = 32797;
inline constexpr int kCmdCurveRevolve = 32798;
inline constexpr int kCmdCurveSketch = 32983;
inline constexpr int kCmdCurveLine = 32799;
inline constexpr int kCmdCurveCircle = 32800;
inline constexpr int kCmdCurvePolygon = 32801;
inline constexpr int kCmdCurveAdjustSimple = 32842;
inline constexpr int kCmdCurveAdjustVertMirror = 32843;
inline constexpr int kCmdCurveAdjustHoriMirror = 32844;
inline constexpr int kCmdCurveAdjustCycle = 32845;
inline constexpr int kCmdCurveAdjustExtend = 32846;
inline constexpr int kCmdCurveAdjustRevolve = 32847;
inline constexpr int kCmdCurveClose = 32912;
inline constexpr int kCmdCurveOpen = 32913;
inline constexpr int kCmdCurveReverse = 32914;
inline constexpr int kCmdCurveDivide = 32945;
inline constexpr int kCmdCurveShowCvs = 33017;
inline constexpr int kCmdCurveHideCvs = 33018;

// Surface menu (with Pipe and V-Curves) and the surface commands without an entry.
inline constexpr int kCmdSurfaceExtend = 32802;
inline constexpr int kCmdSurfaceRevolve = 32803;
inline constexpr int kCmdSurfaceLoft = 32804;
inline constexpr int kCmdSurfacePipeHoriSection = 32808;
inline constexpr int kCmdSurfacePipeVertSection = 32809;
inline constexpr int kCmdSurfacePipeCircular = 32807;
inline constexpr int kCmdSurfaceRail = 32915;
inline constexpr int kCmdSurfaceCylinder = 32980;
inline constexpr int kCmdSurfaceCone = 32981;
inline constexpr int kCmdSurfaceSphere = 32982;
inline constexpr int kCmdSurfaceClose = 32925;
inline constexpr int kCmdSurfaceOpen = 32917;
inline constexpr int kCmdSurfaceReverse = 32918;
inline constexpr int kCmdSurfaceDivide = 32946;
inline constexpr int kCmdSurfaceStep = 32966;
inline constexpr int kCmdSurfaceSwapUV = 32920;
inline constexpr int kCmdSurfaceVCurvesClose = 32861;
inline constexpr int kCmdSurfaceVCurvesOpen = 32862;
inline constexpr int kCmdSurfaceVCurvesReverse = 32868;
inline constexpr int kCmdSurfaceFlipSide = 32919;
inline constexpr int kCmdSurfaceShowCvs = 33014;
inline constexpr int kCmdSurfaceHideCvs = 33016;

// Misc menu.
inline constexpr int kCmdMiscUnion = 32971;
inline constexpr int kCmdMiscIntersect = 32968;
inline constexpr int kCmdMiscSubtract = 32975;
inline constexpr int kCmdMiscDisBoolean = 32973;
inline constexpr int kCmdMiscBlock = 32944;
inline constexpr int kCmdMiscJewel = 32940;
inline constexpr int kCmdMiscLight = 32953;
inline constexpr int kCmdMiscText = 32939;
inline constexpr int kCmdMiscTLine = 32958;
inline constexpr int kCmdMiscRenderToFile = 32932;
inline constexpr int kCmdMiscCutIntoSlices = 32974;
inline constexpr int kCmdMiscShowSlices = 32979;
inline constexpr int kCmdMiscNcProgram = 32933;
inline constexpr int kCmdMiscShowNcProgram = 32961;
inline constexpr int kCmdMiscVolumeMass = 33009;
inline constexpr int kCmdMiscMeasureDistance = 33015;

// Help menu.
inline constexpr int kCmdHelpContents = 57666;
inline constexpr int kCmdHelpAbout = 57664;

// Accelerators bound to ids without a handler: their keys are swallowed and do nothing.
inline constexpr int kCmdKeyG = 32978;
inline constexpr int kCmdKeyShiftV = 33013;
inline constexpr int kCmdKeyCopy = 57634;
inline constexpr int kCmdKeyCut = 57635;
inline constexpr int kCmdKeyPaste = 57637;
inline constexpr int kCmdKeySpace = 32927;
inline constexpr int kCmdKeyNextPane = 57680;
inline constexpr int kCmdKeyPreviousPane = 57681;

// String ids of both resource tables (the texts live there), by the family that shows them.

// The document template, the application title and the idle text.
inline constexpr int kStrDocumentTemplate = 128;
inline constexpr int kStrAppTitle = 57344;
inline constexpr int kStrIdle = 57345;

// Progress box texts.
inline constexpr int kStrCuttingSlices = 61205;
inline constexpr int kStrFinished = 61206;
inline constexpr int kStrEstimatingVolume = 61207;
inline constexpr int kStrRenderingToFile = 61208;
inline constexpr int kStrGeneratingNc = 61209;

// View commands and view labels (the labels in viewport-kind order: front, right, top, 3D).
inline constexpr int kStrFineSnap = 61211;
inline constexpr int kStrCoarseSnap = 61212;
inline constexpr int kStrFrontViewLabel = 61265;
inline constexpr int kStrRightViewLabel = 61266;
inline constexpr int kStrTopViewLabel = 61267;
inline constexpr int kStr3DViewLabel = 61268;

// Pick modes.
inline constexpr int kStrPicking = 61242;
inline constexpr int kStrPickingCvs = 61243;

// Curve creation and edits. The Make and Edit prompts each follow the curve kinds in order:
// simple, vert-mirror, hori-mirror, cyclic, extending, revolutary.
inline constexpr int kStrMakeSimpleCurve = 61215;
inline constexpr int kStrMakeVertMirrorCurve = 61216;
inline constexpr int kStrMakeHoriMirrorCurve = 61217;
inline constexpr int kStrMakeCyclicCurve = 61218;
inline constexpr int kStrMakeExtendCurve = 61219;
inline constexpr int kStrMakeRevolveCurve = 61220;
inline constexpr int kStrEditSimpleCurve = 61221;
inline constexpr int kStrEditVertMirrorCurve = 61222;
inline constexpr int kStrEditHoriMirrorCurve = 61223;
inline constexpr int kStrEditCyclicCurve = 61224;
inline constexpr int kStrEditExtendCurve = 61225;
inline constexpr int kStrEditRevolveCurve = 61226;
inline constexpr int kStrBadDivision = 61290;
inline constexpr int kStrTooManyUserPoints = 61291;

// Surface construction.
inline constexpr int kStrPickLoftItems = 61227;
inline constexpr int kStrLoftMismatch = 61248;
inline constexpr int kStrPickPipeSection = 61249;
inline constexpr int kStrPickRail = 61250;
inline constexpr int kStrPickTopRail = 61251;
inline constexpr int kStrPickLeftRail = 61252;
inline constexpr int kStrPickBottomRail = 61253;
inline constexpr int kStrPickRightRail = 61254;
inline constexpr int kStrPickFirstSection = 61255;
inline constexpr int kStrPickSecondSection = 61256;
inline constexpr int kStrPickRailSection = 61257;
inline constexpr int kStrRailMismatch = 61258;
inline constexpr int kStrSectionMismatch = 61259;
inline constexpr int kStrPickOnRail = 61260;
inline constexpr int kStrPickOnTopRail = 61261;
inline constexpr int kStrPickOnLeftRail = 61262;
inline constexpr int kStrPickNextSection = 61263;

// UV-mapping, XForm and the deformation tools. The tool names from kStrBending on follow the
// deformation kinds in order.
inline constexpr int kStrPickUvMapTarget = 61213;
inline constexpr int kStrPickProjMapTarget = 61214;
inline constexpr int kStrWorldOrigin = 61271;
inline constexpr int kStrObjectOrigin = 61272;
inline constexpr int kStrObjectAxis = 61273;
inline constexpr int kStrMoving = 61274;
inline constexpr int kStrSizing = 61275;
inline constexpr int kStrRolling = 61276;
inline constexpr int kStrFlipping = 61277;
inline constexpr int kStrDeformUndone = 61278;
inline constexpr int kStrDeformRedone = 61279;
inline constexpr int kStrBending = 61280;
inline constexpr int kStrTapering = 61281;
inline constexpr int kStrSkewing = 61282;
inline constexpr int kStrTwisting = 61283;
inline constexpr int kStrSkewTwisting = 61284;
inline constexpr int kStrWhirling = 61285;

// Copy operations.
inline constexpr int kStrCopying = 61241;
inline constexpr int kStrNothingToCopy = 61390;

// Misc menu: lights, NC, Boolean subtraction, volume, distance.
inline constexpr int kStrPickLight = 61228;
inline constexpr int kStrNcMachiningBox = 61229;
inline constexpr int kStrPickMinuend = 61233;
inline constexpr int kStrEstimatedVolume = 61234;
inline constexpr int kStrEstimatedMass = 61235;
inline constexpr int kStrDistance = 61236;

// Materials.
inline constexpr int kStrPickMaterial = 61230;
inline constexpr int kStrBadMaterialValue = 61380;
inline constexpr int kStrMaterialNotWritten = 61381;

// Files: design, backup and exchange.
inline constexpr int kStrCannotWrite = 61231;
inline constexpr int kStrNotEnoughMemory = 61232;
inline constexpr int kStrNotEnoughMemoryFor = 61510;  // %s: the command or edit stopped
inline constexpr int kStrThisEdit = 61511;            // what a stopped mouse edit is called
inline constexpr int kStrUntitled = 61512;            // the title of a new document
inline constexpr int kStrTheRedraw = 61513;           // what a stopped repaint is called
inline constexpr int kStrBackupEmpty = 61244;
inline constexpr int kStrBackupMissing = 61245;
inline constexpr int kStrInvalidFileFormat = 61246;
inline constexpr int kStrInvalidInsertFile = 61247;
inline constexpr int kStrCannotOpenInsert = 61264;
inline constexpr int kStrDamagedFile = 61330;
inline constexpr int kStrExportNotAvailable = 61400;
inline constexpr int kStrExportNonFinite = 61490;  // %ld facets or lines left out
inline constexpr int kStrNothingImported = 61492;
inline constexpr int kStrObjectsImported = 61493;  // %d objects
inline constexpr int kStrExportCancelled = 61570;
inline constexpr int kStrImportCancelled = 61571;

// Exports: what a format could not write. Each noun is given as one and as several.
inline constexpr int kStrLeftOutObject = 61430;
inline constexpr int kStrLeftOutObjects = 61431;
inline constexpr int kStrBlockNoun = 61432;
inline constexpr int kStrBlocksNoun = 61433;
inline constexpr int kStrPolygonMeshNoun = 61434;
inline constexpr int kStrPolygonMeshesNoun = 61435;
inline constexpr int kStrJewelNoun = 61436;
inline constexpr int kStrJewelsNoun = 61437;
inline constexpr int kStrBooleanBodyNoun = 61438;
inline constexpr int kStrBooleanBodiesNoun = 61439;
inline constexpr int kStrLeftOutLoop = 61442;
inline constexpr int kStrLeftOutLoops = 61443;
inline constexpr int kStrLoopItem = 61444;
// Surfaces an export had to leave out whole (no patch to write), and one item of the list.
inline constexpr int kStrLeftOutSurface = 61540;
inline constexpr int kStrLeftOutSurfaces = 61541;
inline constexpr int kStrSurfaceItem = 61542;
// Nouns of the objects a format has no form for when its file received nothing at all.
inline constexpr int kStrCurveNoun = 61560;
inline constexpr int kStrCurvesNoun = 61561;
inline constexpr int kStrSurfaceNoun = 61562;
inline constexpr int kStrSurfacesNoun = 61563;
inline constexpr int kStrTLineNoun = 61564;
inline constexpr int kStrTLinesNoun = 61565;
inline constexpr int kStrLightNoun = 61566;
inline constexpr int kStrLightsNoun = 61567;
// Closed surfaces whose facets face inwards after an STL or DXF export: count and objects.
inline constexpr int kStrFacingInwardsOne = 61568;
inline constexpr int kStrFacingInwardsMany = 61569;

// Imports: DXF and bitmap files, what was not taken and why.
inline constexpr int kStrDxfEntitiesNotImported = 61470;
inline constexpr int kStrDxfEntitiesOfOneKindNotImported = 61471;
inline constexpr int kStrDxfOneEntityNotImported = 61472;
inline constexpr int kStrDxfDamagedKind = 61473;
inline constexpr int kStrDxfBadFacesLeftOut = 61474;
inline constexpr int kStrImportCannotRead = 61475;
inline constexpr int kStrDxfBinary = 61476;
inline constexpr int kStrDxfLineTooLong = 61477;
inline constexpr int kStrDxfBadGroupCode = 61478;
inline constexpr int kStrBitmapNotBitmap = 61479;
inline constexpr int kStrBitmapUnsupported = 61480;
inline constexpr int kStrBitmapPixelsInHeader = 61481;
inline constexpr int kStrBitmapBadPlanes = 61482;
inline constexpr int kStrBitmapPaletteOverlaps = 61483;
inline constexpr int kStrBitmapTooLarge = 61484;
inline constexpr int kStrBitmapCutShort = 61485;
inline constexpr int kStrBitmapBadRunLength = 61486;
inline constexpr int kStrBitmapBadSize = 61487;
inline constexpr int kStrDxfEntityTooLarge = 61488;
inline constexpr int kStrDxfDrawingTooLarge = 61489;
inline constexpr int kStrDxfPaperSpaceKind = 61496;
// A file read by the other reader than the entry chosen: the one used, the one chosen.
inline constexpr int kStrImportReadAsOther = 61497;

// Volume / Mass and Measure distance: what stops an estimate, and the rough-estimate note.
inline constexpr int kStrVolumeBadResolution = 61620;
inline constexpr int kStrVolumeTooFine = 61621;  // %g resolution, %d x %d samples, %g finest
inline constexpr int kStrVolumeNoSolid = 61622;
inline constexpr int kStrVolumeInterrupted = 61623;
inline constexpr int kStrVolumeRough = 61624;  // %.0f samples, %g resolution for pricing
inline constexpr int kStrRenderTooLarge = 61700;

// Cut into Slices and Show slices: a short file, a refused run, a file that is not a slice file.
inline constexpr int kStrSliceInterrupted = 61750;  // %s path, %g last Z
inline constexpr int kStrSliceBadThickness = 61751;
inline constexpr int kStrSliceNotWritten = 61752;  // %s path, %s reason
inline constexpr int kStrSliceTooLarge = 61753;
inline constexpr int kStrSliceNotSlc = 61754;     // %s path
inline constexpr int kStrSliceDamaged = 61755;    // %s path, %llu byte, %s what
inline constexpr int kStrSliceNotOpened = 61756;  // %s path

// NC program: why a run wrote nothing.
inline constexpr int kStrNcBadValue = 61800;
inline constexpr int kStrNcZeroStep = 61801;
inline constexpr int kStrNcGridTooLarge = 61802;  // %.0f columns, %.0f rows
inline constexpr int kStrNcToolTooLarge = 61803;
inline constexpr int kStrNcTooManyLayers = 61804;
inline constexpr int kStrNcInterrupted = 61805;
inline constexpr int kStrNcNotWritable = 61806;  // %s file name, %s reason
inline constexpr int kStrNcWritten = 61807;      // %s file name

// The database browser: records an index could not give, a write of an index that failed.
inline constexpr int kStrDatabaseRecordsRefused = 61900;  // %ld records
inline constexpr int kStrDatabaseIndexCut = 61901;        // %ld entries shown
inline constexpr int kStrCannotWriteDatabase = 61902;     // followed by the system's reason
// Setting stones: placing a stone on a surface, seats and prongs, pavé along a curve.
inline constexpr int kCmdSettingPlaceStone = 62100;
inline constexpr int kCmdSettingPave = 62101;
inline constexpr int kStrStonePickPoint = 62110;
inline constexpr int kStrStoneNoSurface = 62111;
inline constexpr int kStrStoneBadSize = 62112;
inline constexpr int kStrStoneBadDepth = 62113;
inline constexpr int kStrStoneNoGem = 62114;
inline constexpr int kStrStoneBadClearance = 62115;
inline constexpr int kStrStoneBadProngs = 62116;
inline constexpr int kStrStonePlaced = 62117;  // %g size
inline constexpr int kStrStoneNotSeated = 62118;
inline constexpr int kStrPavePickCurve = 62120;
inline constexpr int kStrPaveNoCurve = 62121;
inline constexpr int kStrPaveCurveMisses = 62122;
inline constexpr int kStrPaveBadSizes = 62123;
inline constexpr int kStrPaveBadGap = 62124;
inline constexpr int kStrPaveTooMany = 62125;
inline constexpr int kStrPaveNoneFits = 62126;
inline constexpr int kStrPavePlaced = 62127;         // %d stones, %g size
inline constexpr int kStrPavePlacedLeftOut = 62128;  // %d stones, %g size, %d left out
// Background, UV-Map and ProjMap.
inline constexpr int kStrBackgroundOff = 62000;  // followed by why the picture was not read
inline constexpr int kStrUvMapStopped = 62001;
// Surface > Ring Blank and Surface > Trim by Curve: their commands, refusals and results.
inline constexpr int kCmdSurfaceRingBlank = 62152;
inline constexpr int kCmdSurfaceTrimByCurve = 62153;
inline constexpr int kStrRingSizeNotASize = 62160;    // %s text, %s system
inline constexpr int kStrRingSizeOutOfRange = 62161;  // %s system, %s first, %s last
inline constexpr int kStrRingSizeBetween = 62162;     // %s system, %s text
inline constexpr int kStrRingBadWidth = 62163;        // %g lowest, %g highest
inline constexpr int kStrRingBadThickness = 62164;    // %g lowest, %g highest
inline constexpr int kStrRingBlankMade = 62165;       // %s system, %s size, %.2f diameter
inline constexpr int kStrTrimPickCurveAndSurface = 62166;
inline constexpr int kStrTrimCurveNotClosed = 62167;
inline constexpr int kStrTrimMissesSurface = 62168;
inline constexpr int kStrTrimLeavesSurface = 62169;
inline constexpr int kStrTrimCrossesSeam = 62170;
inline constexpr int kStrTrimBoundsNothing = 62171;
inline constexpr int kStrTrimGridTooLarge = 62172;
inline constexpr int kStrTrimAdded = 62173;  // %d points

}  // namespace orvane
