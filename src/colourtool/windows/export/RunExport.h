#pragma once

class HuewrightSession;
class QWidget;

// Command 10105: the export wizard over the session's scheme, history, wheel and web-safe
// colours.
void RunExport(HuewrightSession& session, QWidget* owner);
