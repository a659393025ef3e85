#pragma once

class HuewrightSession;
class QWidget;

// Command 20100 ("Capture Color from Screen...", both panels' capture buttons): the
// whole capture, from hiding the tool to setting the captured colour as the base colour
// (no history entry) and showing the tool again. Everything it needs is in `session`.
void RunScreenCapture(HuewrightSession& session, QWidget* owner);
