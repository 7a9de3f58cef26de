// Screen dumps of the four-colour graphics screen to the printer: Epson and
// IBM Graphics bit images on dot-matrix printers, PCL raster graphics on HP
// LaserJet and DeskJet printers. Colour 0 prints nothing, so the plot comes
// out dark on white paper. Esc stops a dump at the next pixel.
#pragma once

namespace tvx {

class Machine;

enum PrinterKind {
    kPrinterEpson = 0,        // FX, JX or LQ in Epson mode
    kPrinterIbmGraphics = 1,  // IBM Graphics Printer
    kPrinterOkidata = 2,      // Okidata Microline, in its Epson FX emulation
    kPrinterHpPcl = 3,        // HP LaserJet or DeskJet
};

// Result codes of the dumps.
inline constexpr int kDumpUnsupportedArguments = -1;
inline constexpr int kDumpUnsupportedMode = -2;
inline constexpr int kDumpBadCopies = -3;
inline constexpr int kDumpStopped = -5;
inline constexpr int kDumpBadKind = -6;
inline constexpr int kDumpNoMemory = -7;

// Prints the screen on a printer of the given kind. For the dot-matrix kinds
// p1..p3 are the density variant, the left margin in dots and the blank
// lines before the picture, and p4 = 1 ends every copy with a form feed;
// for the HP they are the raster mode, the left margin in dots, the top
// margin in raster rows and the reset flag. 0 or a negative code above.
int print_screen(Machine& machine, int kind, int p1, int p2, int p3, int p4, int copies,
                 int colours);

// One dot-matrix dump (kinds 0 to 2): quadruple-density bit image (density
// variant 3), each pixel a cell 5 dots wide and 2 pins high; no colour.
int dot_matrix_dump(Machine& machine, int kind, int density, int left_margin, int blank_lines,
                    int colours);

// One PCL dump at 100 dots per inch (raster mode 6), each pixel 2 dots by
// 2 raster rows; copies is the PCL copy count.
int pcl_dump(Machine& machine, int mode, int left_margin, int top_margin, int reset, int copies);

}  // namespace tvx
