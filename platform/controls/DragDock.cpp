/*
 * Registers the runtime type descriptions for the drag and dock declarations: the names of the
 * three TDragState values, the class records of the two drag objects, and, through
 * PAVANE_EVENT_TYPE, the type records the header declares for the eight event types.
 */
#include "platform/controls/DragDock.h"

#include "platform/classes/ClassDecl.h"

const TTypeInfo& TypeInfoOf(TDragState*) {
  static const TTypeInfo t = EnumTypeInfo("TDragState", {"dsDragEnter", "dsDragLeave", "dsDragMove"});
  return t;
}

const TClassInfo& TDragObject::StaticClass() {
  static const TClassInfo info = DescribeClass<TDragObject>("TDragObject");
  return info;
}

const TClassInfo& TDragDockObject::StaticClass() {
  static const TClassInfo info = DescribeClass<TDragDockObject>("TDragDockObject");
  return info;
}

PAVANE_EVENT_TYPE(TDragDropEvent)
PAVANE_EVENT_TYPE(TDragOverEvent)
PAVANE_EVENT_TYPE(TStartDragEvent)
PAVANE_EVENT_TYPE(TStartDockEvent)
PAVANE_EVENT_TYPE(TDockDropEvent)
PAVANE_EVENT_TYPE(TDockOverEvent)
PAVANE_EVENT_TYPE(TGetSiteInfoEvent)
PAVANE_EVENT_TYPE(TUnDockEvent)
