// The panel's side of the logger: discovery, the active radio, the ports and the poll.
#include "app/QuilloDlg.h"
#include "engine/Discovery.h"
#include "engine/LoggerRights.h"
#include "engine/Ports.h"

namespace quillo {

RadioPorts CQuilloDlg::Ports() const { return {portA, portB, portAB, reverseAB != 0}; }

void CQuilloDlg::SetPorts(const RadioPorts& ports) {
    portA = ports.portA;
    portB = ports.portB;
    portAB = ports.portAB;
}

int CQuilloDlg::UpdateActiveRadio() {
    return quillo::UpdateActiveRadio(platform_, logger_.windows, Ports(),
                                     {Handle(), &operatingMode});
}

void CQuilloDlg::OpenPorts() {
    RadioPorts ports = Ports();
    quillo::OpenPorts(platform_, Contest(), Handle(), ports);
    SetPorts(ports);
}

void CQuilloDlg::FindLoggerWindows(int scanMode) {
    quillo::FindLoggerWindows(platform_, logger_.windows, scanMode,
                              [this] { activeRadio = UpdateActiveRadio(); });
    CheckLoggerRights();
}

void CQuilloDlg::CheckLoggerRights() {
    TellWhenLoggerOutranksPanel(platform_, Handle(), logger_.windows.mainWindow,
                                toldLoggerOutranks_);
}

LResult CQuilloDlg::OnTimer(WParam timerId, LParam) {
    if (timerId != kPollTimerId) return Default();
    PollActiveRadio(platform_, logger_.windows, Ports(), {Handle(), &operatingMode});
    return 0;
}

}  // namespace quillo
