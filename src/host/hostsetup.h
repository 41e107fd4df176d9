#pragma once

namespace nubo {
class HostChannels;
}

namespace nubo::host {

/// Process settings that must be made before the QApplication exists: the xcb
/// platform under Wayland (window positions) and the software scene graph.
void prepareProcess();

/// Registers the host's channel handlers. None is implemented yet.
void registerChannels(HostChannels &channels);

} // namespace nubo::host
