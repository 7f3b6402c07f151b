// The choice fields and people pickers over the gallery's organisation.
import { Flag, Users } from "lucide-react";
import { useState } from "react";

import { ClientFilterView } from "../domains/clients/selects/client-filter-view";
import { EmployeePicker } from "../domains/people/selects/employee-picker";
import { FilterDropdown } from "../ui/selects/filter-dropdown";
import { GroupedMultiSelect } from "../ui/selects/grouped-multi-select";
import { SearchableSelect } from "../ui/selects/searchable-select";
import { Select } from "../ui/selects/select";
import { TeamPicker } from "../domains/people/selects/team-picker";
import { TimezoneSelect } from "../ui/selects/timezone-select";
import { PRIORITY_STYLES } from "../ui/status/status-styles";
import { clientStatuses, clients, departments, employees, roles, teams } from "./gallery-data";
import { Section } from "./gallery-section";

const TWENTY = Array.from({ length: 20 }, (_, i) => ({ value: `o${i + 1}`, label: `Option ${i + 1}` }));

export function SelectsSection() {
  const [status, setStatus] = useState("todo");
  const [many, setMany] = useState("");
  const [priority, setPriority] = useState("all");
  const [client, setClient] = useState("c-acme");
  const [project, setProject] = useState<string | null>("p2");
  const [zone, setZone] = useState("Europe/Sofia");
  const [people, setPeople] = useState<string[]>(["e-ana", "e-bo"]);
  const [employee, setEmployee] = useState("e-ana");
  const [team, setTeam] = useState("");
  return (
    <Section id="selects" title="Selects and pickers">
      <div className="grid grid-cols-1 gap-4 md:grid-cols-3">
        <Select
          aria-label="Task status"
          icon={Flag}
          value={status}
          onChange={setStatus}
          options={[
            { value: "todo", label: "To do", group: "Open", dotColor: "#6F8FB0" },
            { value: "doing", label: "In progress", group: "Open", dotColor: "#6B9A6E", hint: "3" },
            { value: "urgent", label: "Urgent", group: "Open", triangleColor: PRIORITY_STYLES.urgent.triangle },
            { value: "done", label: "Done", group: "Closed", dotColor: "#8A8A82", disabled: true },
          ]}
        />
        <SearchableSelect
          label="Project"
          required
          showAvatars
          value={project}
          onChange={(v) => setProject(v)}
          options={[
            { value: "p1", label: "Website redesign", sublabel: "Acme Ltd", group: "Client work" },
            { value: "p2", label: "Mobile app", sublabel: "Nova Foods", group: "Client work" },
            { value: "p3", label: "Payroll", group: "Internal" },
            { value: "p4", label: "Office move" },
          ]}
        />
        <TimezoneSelect label="Time zone" value={zone} onChange={setZone} required />
        <EmployeePicker
          label="Assignee"
          employees={employees}
          departments={departments}
          teams={teams}
          roles={roles}
          value={employee}
          onChange={setEmployee}
          priorityIds={new Set(["e-bo"])}
          noneOption={{ label: "Nobody yet", value: "none" }}
        />
        <TeamPicker label="Team" teams={teams} departments={departments} value={team} onChange={setTeam} error={team ? undefined : "Choose a team"} />
        <div className="flex flex-wrap items-start gap-2">
          <FilterDropdown
            ariaLabel="Priority"
            value={priority}
            onChange={setPriority}
            options={[
              { value: "all", label: "All priorities" },
              { value: "high", label: "High", dotColor: "#C9A765" },
              { value: "low", label: "Low", dotColor: "#8A8A82" },
            ]}
          />
          <ClientFilterView clients={clients} statuses={clientStatuses} value={client} onChange={setClient} ariaLabel="Client" extraClients={{ "c-old": "Old Mill" }} />
          <GroupedMultiSelect
            label="People"
            icon={Users}
            selected={people}
            onChange={setPeople}
            highlights={["e-ana"]}
            showAvatars
            groups={[
              { name: "Engineering", items: [{ value: "e-ana", label: "Ana Petrova", subtitle: "Web" }], subgroups: [{ name: "Apps", items: [{ value: "e-bo", label: "Boris Kolev", badge: "lead" }] }] },
              { name: "Sales", items: [{ value: "e-sales", label: "Dara Vasileva" }] },
            ]}
          />
        </div>
      </div>
      <div className="w-64" data-gallery-box="select-twenty">
        <Select aria-label="Twenty options" value={many} onChange={setMany} options={TWENTY} />
      </div>
    </Section>
  );
}
