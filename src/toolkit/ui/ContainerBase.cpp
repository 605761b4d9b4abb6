/*
 * Measures the container by what it draws and sends its resize event bubbling to the parents.
 */
#include "toolkit/ui/ContainerBase.h"

#include "eventType/ContainerEventType.h"

namespace orvo {

platform::Rectangle ContainerBase::bounds() const { return getBounds(this); }

void ContainerBase::dispatchResize() { dispatchEventWith(kq_display_internal::ContainerEventType::RESIZE, true); }

}  // namespace orvo
