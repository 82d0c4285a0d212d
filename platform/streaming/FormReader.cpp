/*
 * Reads parsed form descriptions into an existing root component. For each description, its
 * properties are applied to the root. Each child block either creates a component of the named
 * class, owned by the root, or, when marked inherited, reuses the one already there; it is then
 * parented and filled in turn. Dotted property paths are followed through object properties, and
 * each value is converted by its property's type kind. References to components by name are
 * collected and resolved only in Finish, after every description is read, so they may name
 * components that appear later. Finish then calls Loaded once per component read, in first-read
 * order.
 */
#include "platform/streaming/FormReader.h"

#include <algorithm>

#include "platform/classes/Collection.h"
#include "platform/classes/Strings.h"
#include "platform/classes/TypInfo.h"
#include "platform/streaming/FormDescriptions.h"

namespace {

// A component reference waiting for the whole description (ActiveControl = btnOk).
struct TFixup {
  TObject* Target;
  const TPropInfo* Prop;
  AnsiString Name;
  // The "Name.Property" path, used in the error when the reference cannot be resolved.
  AnsiString Where;
};

// A component stays "reading" while its children are read, as the platform's reader keeps it.
class TReadingScope {
public:
  // The component reads as being loaded for the scope's lifetime; the destructor clears the flag
  // even when an exception leaves the block.
  explicit TReadingScope(TComponent& component) : component_(component) { component_.SetReading(true); }
  ~TReadingScope() { component_.SetReading(false); }
  TReadingScope(const TReadingScope&) = delete;
  TReadingScope& operator=(const TReadingScope&) = delete;

private:
  TComponent& component_;
};

class TFormReader {
public:
  explicit TFormReader(TComponent& root) : root_(root) {}

  void Read(const TFormObject& description) {
    TReadingScope reading(root_);
    // An empty name keeps the root's current name.
    if (!description.Name.empty() && description.Name != root_.Name()) root_.SetName(description.Name);
    AddLoaded(&root_);
    ApplyProperties(root_, description.Properties, root_.Name());
    for (const TFormObject& child : description.Children) ReadObject(child, &root_);
  }

  void Finish() {
    for (const TFixup& f : fixups_) {
      // The root's own name is checked first, case-insensitively, so a reference can name the form
      // itself.
      TComponent* c = SameText(f.Name, root_.Name()) ? &root_ : root_.FindComponent(f.Name);
      if (!c) throw EReadError("Error reading " + f.Where + ": component " + f.Name + " not found");
      SetObjectProp(*f.Target, *f.Prop, c);
    }
    // Loaded runs after all references are set, so each component sees its resolved references.
    for (TComponent* c : loaded_) c->Loaded();
  }

private:
  void AddLoaded(TComponent* c) {
    // A component that appears in several descriptions, such as an inherited one, is listed, and
    // so loaded, only once.
    for (TComponent* known : loaded_)
      if (known == c) return;
    loaded_.push_back(c);
  }

  void ReadObject(const TFormObject& block, TComponent* parent) {
    // The lookup by name decides the case: an inherited block needs the component to exist
    // already, and any other block needs the name to be free.
    TComponent* c = root_.FindComponent(block.Name);
    if (block.Inherited) {
      if (!c) throw EReadError("Line " + IntToStr(block.Line) + ": ancestor for '" + block.Name + "' not found");
    } else {
      if (c) throw EReadError("Line " + IntToStr(block.Line) + ": a component named " + block.Name + " already exists");
      const TClassInfo* cls = GetClass(block.ClassName);
      if (!cls) throw EReadError("Line " + IntToStr(block.Line) + ": class " + block.ClassName + " not found");
      c = cls->Create(&root_);
      c->SetName(block.Name);
    }
    TReadingScope reading(*c);
    // Parenting is skipped only when the parent is the root and the component already has it, as
    // an inherited component usually does.
    if (parent != &root_ || c->GetParentComponent() != parent) c->SetParentComponent(parent);
    AddLoaded(c);
    ApplyProperties(*c, block.Properties, block.Name);
    for (const TFormObject& child : block.Children) ReadObject(child, c);
  }

  void ApplyProperties(TObject& target, const std::vector<TFormProperty>& properties, const AnsiString& where) {
    for (const TFormProperty& p : properties) {
      try {
        Assign(target, p.Path, p.Value, where + "." + p.Path);
      } catch (const EReadError&) {
        throw;
      } catch (const Exception& e) {
        throw EReadError("Line " + IntToStr(p.Line) + ": error reading " + where + "." + p.Path + ": " + e.Message);
      }
    }
  }

  void Assign(TObject& target, std::string_view path, const TFormValue& value, const AnsiString& where) {
    size_t dot = path.find('.');
    if (dot != std::string_view::npos) {
      std::string_view head = path.substr(0, dot);
      std::string_view rest = path.substr(dot + 1);
      const TPropInfo* prop = Property(target, head);
      TObject* inner = GetObjectProp(target, *prop);
      if (!inner) throw EPropertyError("property " + AnsiString(head) + " holds no object");
      // In "Font.Color", Font is resolved to its object and Color is assigned on that object; a
      // property that holds no object fails.
      return Assign(*inner, rest, value, where);
    }
    // The Strings pseudo-property of a string list, as in "Lines.Strings", replaces all its lines.
    if (auto* strings = dynamic_cast<TStrings*>(&target); strings && SameText(path, "Strings"))
      return SetLines(*strings, value);
    const TPropInfo& prop = *Property(target, path);
    const TTypeInfo& type = *prop.PropType;
    switch (type.Kind) {
      case tkInteger: {
        int ident = 0;
        if (value.Kind == TFormValue::vaIdent) {
          // An identifier is converted by IdentToInt for the property's type; an identifier that
          // type does not know is an invalid value.
          if (!IdentToInt(type, value.Text, ident)) Invalid(value);
          return SetOrdProp(target, prop, ident);
        }
        return SetOrdProp(target, prop, Integer(value));
      }
      case tkChar:
        if (value.Kind == TFormValue::vaString && value.Text.size() == 1)
          return SetOrdProp(target, prop, static_cast<unsigned char>(value.Text[0]));
        return SetOrdProp(target, prop, Integer(value));
      case tkEnumeration: {
        if (value.Kind != TFormValue::vaIdent) Invalid(value);
        int ordinal = GetEnumValue(type, value.Text);
        if (ordinal < 0) throw EPropertyConvertError("invalid property element: " + value.Text);
        return SetOrdProp(target, prop, ordinal);
      }
      case tkSet: {
        if (value.Kind != TFormValue::vaSet) Invalid(value);
        std::int64_t bits = 0;
        for (const AnsiString& e : value.Elements) {
          int ordinal = GetEnumValue(*type.ElementType, e);
          if (ordinal < 0) throw EPropertyConvertError("invalid property element: " + e);
          // Each element sets the bit at its ordinal: elements with ordinals 0 and 2 give 0b101,
          // that is 5.
          bits |= std::int64_t{1} << ordinal;
        }
        return SetOrdProp(target, prop, bits);
      }
      case tkFloat:
        if (value.Kind == TFormValue::vaFloat) return SetFloatProp(target, prop, value.Float);
        // An integer value is also accepted for a float property and converted to double.
        return SetFloatProp(target, prop, static_cast<double>(Integer(value)));
      case tkString:
        if (value.Kind != TFormValue::vaString) Invalid(value);
        return SetStrProp(target, prop, value.Text);
      case tkVariant:
        return prop.Set(target, ToVariant(value));
      case tkClass:
        return AssignObject(target, prop, value, where);
      case tkMethod: {
        if (value.Kind != TFormValue::vaIdent) Invalid(value);
        const TMethodCode* code = root_.MethodAddress(value.Text);
        if (!code) throw EPropertyError("method " + value.Text + " not found in " + root_.ClassName());
        // The handler is looked up by name on the root and bound with the root as the object.
        return SetMethodProp(target, prop, TMethod{code, &root_});
      }
      default:
        Invalid(value);
    }
  }

  void AssignObject(TObject& target, const TPropInfo& prop, const TFormValue& value, const AnsiString& where) {
    if (value.Kind == TFormValue::vaIdent) {
      // An identifier names a component, which may not exist yet, so the assignment waits for
      // Finish.
      fixups_.push_back({&target, &prop, value.Text, where});
      return;
    }
    TObject* inner = GetObjectProp(target, prop);
    if (value.Kind == TFormValue::vaList) {
      if (auto* strings = dynamic_cast<TStrings*>(inner)) return SetLines(*strings, value);
    } else if (value.Kind == TFormValue::vaCollection) {
      // The collection is emptied and gets one new item per listed entry; each item's errors are
      // reported under "where[index]".
      if (auto* collection = dynamic_cast<TCollection*>(inner)) {
        collection->Clear();
        for (const auto& itemProperties : value.CollectionItems) {
          TCollectionItem* item = collection->Add();
          ApplyProperties(*item, itemProperties, where + "[" + IntToStr(item->Index()) + "]");
        }
        return;
      }
    }
    Invalid(value);
  }

  static void SetLines(TStrings& strings, const TFormValue& value) {
    if (value.Kind != TFormValue::vaList) Invalid(value);
    // The old lines are cleared first. A non-string item throws, and the lines added before it
    // stay.
    strings.Clear();
    for (const TFormValue& item : value.Items) {
      if (item.Kind != TFormValue::vaString) Invalid(item);
      strings.Add(item.Text);
    }
  }

  static const TPropInfo* Property(const TObject& target, std::string_view name) {
    const TPropInfo* prop = GetPropInfo(target, name);
    if (!prop) throw EPropertyError("property " + AnsiString(name) + " does not exist");
    return prop;
  }

  static std::int64_t Integer(const TFormValue& value) {
    if (value.Kind != TFormValue::vaInteger) Invalid(value);
    return value.Int;
  }

  static Variant ToVariant(const TFormValue& value) {
    switch (value.Kind) {
      case TFormValue::vaInteger:
        return static_cast<long long>(value.Int);
      case TFormValue::vaFloat:
        return value.Float;
      case TFormValue::vaString:
        return value.Text;
      default:
        Invalid(value);
    }
  }

  [[noreturn]] static void Invalid(const TFormValue&) { throw EPropertyConvertError("invalid property value"); }

  TComponent& root_;
  std::vector<TComponent*> loaded_;
  std::vector<TFixup> fixups_;
};

}  // namespace

void ReadDescriptions(TComponent& root, const std::vector<const TFormObject*>& descriptions) {
  // On success the root's Loaded comes from Finish, because each Read lists the root first. On
  // failure it is called here before rethrowing. With no descriptions, Loaded is not called at
  // all.
  root.BeginLoading();
  TFormReader reader(root);
  try {
    for (const TFormObject* d : descriptions) reader.Read(*d);
    reader.Finish();
  } catch (...) {
    root.Loaded();
    throw;
  }
}

bool ReadInheritedDescriptions(TComponent& root, const TClassInfo& stopClass) {
  std::vector<const TFormObject*> chain;
  // The walk runs from the root's own class up to stopClass, which is not included, or to the top
  // if stopClass is never reached. Each class with a registered description adds it.
  for (const TClassInfo* c = &root.ClassType(); c && c != &stopClass; c = c->Parent())
    if (const TFormObject* d = FindFormDescription(c->Name())) chain.push_back(d);
  if (chain.empty()) return false;
  // Reversed so the oldest ancestor is read first and descendants override it. For TForm2 derived
  // from TForm1, with stopClass TForm, TForm1's description is read before TForm2's.
  std::reverse(chain.begin(), chain.end());
  ReadDescriptions(root, chain);
  return true;
}
