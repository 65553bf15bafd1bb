#pragma once
// The body of JQMBT: the interactive capture of a screen region.
namespace pixfarrow::capture {

// How the overlay darkens the frozen screen. ByOpacity: its board shows black and the
// selection, seen through the overlay's opacity, which the system composes (Windows).
// Drawn: its board shows itself already laid over the frozen screen at that opacity, and
// the overlay fades to opaque, so that a system that leaves the opacity uncomposed shows the
// same (Wine: its X11 driver hands opacity to a compositing manager, which a desktop may
// not run).
enum class OverlayDarkening { ByOpacity, Drawn };

// Drawn under Wine, ByOpacity elsewhere.
OverlayDarkening HostOverlayDarkening();

// Runs the capture windows modally on the calling thread and returns the address of
// CaptureResultText, which names CapturedImage.
const char* CaptureScreenRegion(OverlayDarkening darkening = HostOverlayDarkening());

// Frees what the capture keeps for the process (results, pictures, window classes); the
// library's unload runs it.
void ReleaseCapture();

}  // namespace pixfarrow::capture
