#pragma once

class HuewrightSession;
class QWidget;

// Command 10107: prints the colour chart of the session's colours.
void RunPrint(HuewrightSession& session, QWidget* owner);
// Command 10106: the print preview of the same chart.
void RunPrintPreview(HuewrightSession& session, QWidget* owner);
