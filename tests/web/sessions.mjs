// Whole sessions as key scripts (the syntax of tolvanex-play), typed into
// the page one key at each key wait and played to tolvanex-play in a folder
// that holds the same files.

// A keyboard session with every analysis: ten values; the quadratic regret
// and its index fit, the P-P plot saved as plot.pcx and plot.png; the
// composite fit with a LaserJet dump; the gamma Q-Q fit with an IBM dump;
// the CC curve with its value cursor, HELP and a save as cc1; the
// confidence limits; keyboard monitoring of two new values; X.
export const kToMenu =
    'K{Enter}{Enter} 1{Enter}{Enter} {Enter}' +
    '9.5{Enter}10{Enter}10.5{Enter}11{Enter}9{Enter}12{Enter}10.2{Enter}9.8{Enter}10.4{Enter}10.1{Enter}' +
    'q{Enter}      ';
export const kToPlot = kToMenu + 'rs2y10{Enter} i{Enter}{Enter}n';
// where the P-P plot stands on the screen, as plot.png then holds it
export const kToPlotSaved = kToPlot + ' splot{Enter}';
export const kToDumps = kToPlotSaved + ' c2{Enter}  l q8{Enter}  g';
export const kKeyboardSession =
    kToDumps + ' rd{Enter}{Enter} v{Right}{Right}{Esc}{F1} xSScc1{Enter}{Esc}y c {Esc}y ' +
    'mrk{Enter} {Enter} 10.3{Enter} {Esc}9.1{Enter} {Esc}q{Enter}y x';

// A batch replay of the uploaded replay.hst (the picker's first file), the
// absolute-value regret, its fit and an Epson dump.
export const kBatchSession = 'B{Enter}{Enter} 0{Enter}y   rs3y10{Enter} i{Enter}{Enter}n e rx';

// The same replay with the uploaded replay.reg: automatic regret calcs.
export const kAutomaticSession = 'B{Enter}{Enter} 0{Enter}y   ra n   rx';
