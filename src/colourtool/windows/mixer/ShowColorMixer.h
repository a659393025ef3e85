#pragma once

class HuewrightSession;
class QWidget;

// Command 20102: shows the colour mixer window, made on first use and only hidden when
// closed; it goes when the session announces closing(). Its blends reach the base colour
// and the scheme through `session`.
void ShowColorMixer(HuewrightSession& session, QWidget* owner);
