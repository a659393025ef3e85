#pragma once

class HuewrightSession;
class QWidget;

// Command 10104: the import wizard; it appends through the session's batch API
// (BeginBatch, AppendEntry, EndBatch) and then calls SetModified(true).
void RunImport(HuewrightSession& session, QWidget* owner);
