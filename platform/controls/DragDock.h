#pragma once
// Dragging and docking: what a drag carries and the events of the controls it passes. The drag
// manager reaches a control through its entry points (TControl::DragDrop, TWinControl::DockDrop,
// ...), which raise these events; containers hand their children's events on through the same
// entry points.

#include "platform/classes/Events.h"
#include "platform/classes/Object.h"
#include "platform/graphics/Geometry.h"

class TControl;
class TWinControl;

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
const TTypeInfo& TypeInfoOf(TDragState*);

// What a drag carries; a drag of a control for docking carries the control.
class TDragObject : public TObject {
  PAVANE_CLASS(TDragObject, TObject)
public:
  TDragObject() = default;
};

class TDragDockObject : public TDragObject {
  PAVANE_CLASS(TDragDockObject, TDragObject)
public:
  explicit TDragDockObject(TControl* control) : control_(control) {}
  TControl* Control() const { return control_; }

private:
  TControl* control_;
};

// (Sender, Source, X, Y); the end of a drag has the same shape, with the Target for Source.
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;
using TEndDragEvent = TDragDropEvent;
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
using TStartDragEvent = TEvent<TObject*, TDragObject*&>;
using TStartDockEvent = TEvent<TObject*, TDragDockObject*&>;
using TDockDropEvent = TEvent<TObject*, TDragDockObject*, int, int>;
using TDockOverEvent = TEvent<TObject*, TDragDockObject*, int, int, TDragState, bool&>;
// (Sender, DockClient, InfluenceRect, MousePos, CanDock)
using TGetSiteInfoEvent = TEvent<TObject*, TControl*, TRect&, TPoint, bool&>;
// (Sender, Client, NewTarget, Allow)
using TUnDockEvent = TEvent<TObject*, TControl*, TWinControl*, bool&>;
const TTypeInfo& TypeInfoOf(TDragDropEvent*);
const TTypeInfo& TypeInfoOf(TDragOverEvent*);
const TTypeInfo& TypeInfoOf(TStartDragEvent*);
const TTypeInfo& TypeInfoOf(TStartDockEvent*);
const TTypeInfo& TypeInfoOf(TDockDropEvent*);
const TTypeInfo& TypeInfoOf(TDockOverEvent*);
const TTypeInfo& TypeInfoOf(TGetSiteInfoEvent*);
const TTypeInfo& TypeInfoOf(TUnDockEvent*);
