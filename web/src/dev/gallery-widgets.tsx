// The switch and the reorderable view toggle.
import { CalendarRange, Columns3, List } from "lucide-react";
import { useState } from "react";

import { ToggleSwitch } from "../ui/widgets/toggle-switch";
import { useToggleOrder } from "../ui/widgets/use-toggle-order";
import { ViewToggle } from "../ui/widgets/view-toggle";
import { Row, Section } from "./gallery-section";

const OPTIONS = [
  { id: "list", label: "List", icon: List },
  { id: "board", label: "Board", icon: Columns3, badge: 4 },
  { id: "timeline", label: "Timeline", icon: CalendarRange },
];

export function WidgetsSection() {
  const [on, setOn] = useState(true);
  const [off, setOff] = useState(false);
  const { order, setOrder } = useToggleOrder("gallery-views", ["list", "board", "timeline"]);
  const [view, setView] = useState("list");
  return (
    <Section id="widgets" title="Switch and view toggle">
      <Row label="ToggleSwitch">
        <ToggleSwitch checked={on} onToggle={() => setOn(!on)} label="Track all day" />
        <ToggleSwitch checked={off} onToggle={() => setOff(!off)} label="Manual mode" />
        <ToggleSwitch checked onToggle={() => {}} label="Locked" disabled />
      </Row>
      <Row label="ViewToggle">
        <ViewToggle groupId="gallery-views" ariaLabel="View" value={view} onChange={setView} options={OPTIONS} order={order} onOrderChange={setOrder} />
        <ViewToggle groupId="gallery-views-md" ariaLabel="View, medium" size="md" value={view} onChange={setView} options={OPTIONS} order={order} reorderable={false} />
      </Row>
    </Section>
  );
}
