// The overview's cards about the client itself: account manager,
// communication, address, notes and tags, each with its own small editor,
// and the frame they share.
import { Briefcase, Building2, FileText, Globe, Mail, MapPin, MessageSquare, Phone, Tag, Users, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { EmployeePicker } from "../../people/selects/employee-picker";
import { EditButton, FIELD_INPUT_CLASS, FIELD_LABEL_CLASS, SaveCancelButtons, SectionCard } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { CLIENT_COUNTRIES } from "../client-form/client-form-options";
import type { ClientAddress, ClientView } from "./client-view";
import { clientTimeZone, COMMUNICATION_CHANNELS, initialsOf, timeZoneOptions, withStored, type ManagerDetails, type OverviewEditor } from "./overview-rules";
import type { OverviewEditors } from "./use-overview-editors";
import type { ClientDetailData } from "./use-client-detail-data";

export const COMMUNICATION_CHANNEL_ICONS: Readonly<Record<string, LucideIcon>> = { email: Mail, phone: Phone, slack: MessageSquare, portal: Globe };

const muted = (text: string, italic = false) => <p className={`text-sm text-muted-foreground ${italic ? "italic" : ""}`}>{text}</p>;

export type EditableCardProps = {
  editor: OverviewEditor;
  title: string;
  icon: ReactNode;
  editors: OverviewEditors;
  readOnly: boolean;
  view: ReactNode;
  edit: () => ReactNode;
};

export function EditableCard({ editor, title, icon, editors, readOnly, view, edit }: EditableCardProps) {
  const { t } = useTranslation("clients");
  const open = editors.isOpen(editor);
  return (
    <SectionCard
      title={title}
      icon={icon}
      action={!readOnly && !open ? <EditButton label={t("editLabel")} onClick={() => editors.open(editor)} /> : null}
    >
      {open ? (
        <div className="flex flex-col gap-3">
          {edit()}
          <SaveCancelButtons
            saving={editors.saving}
            saveLabel={t("saveLabel")}
            cancelLabel={t("cancelBtn")}
            onSave={() => void editors.save(editor)}
            onCancel={() => editors.close(editor)}
          />
        </div>
      ) : (
        view
      )}
    </SectionCard>
  );
}

type CardProps = { client: ClientView; editors: OverviewEditors; readOnly: boolean };

export function ManagerCard({ editors, readOnly, name, details, people }: CardProps & { name: string; details: ManagerDetails | null; people: Pick<ClientDetailData, "employees" | "departments" | "teams" | "roles"> }) {
  const { t } = useTranslation("clients");
  const line = (Icon: LucideIcon, text: string) =>
    text ? (
      <p className="flex items-center gap-1.5 truncate text-muted-foreground">
        <Icon aria-hidden="true" className="h-3.5 w-3.5 shrink-0" />
        {text}
      </p>
    ) : null;
  const view = name ? (
    <div className="flex items-start gap-3 text-sm">
      <span aria-hidden="true" className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-primary/15 text-xs font-semibold text-primary">
        {initialsOf(name)}
      </span>
      <div className="flex min-w-0 flex-col gap-0.5">
        <p className="font-medium text-foreground">{name}</p>
        {details?.jobTitle ? <p className="text-xs text-muted-foreground">{details.jobTitle}</p> : null}
        {line(Mail, details?.email ?? "")}
        {line(Building2, [details?.department, details?.team].filter(Boolean).join(" / "))}
        {line(Briefcase, details?.role ?? "")}
      </div>
    </div>
  ) : (
    muted(t("notAssigned"), true)
  );
  return (
    <EditableCard
      editor="manager"
      title={t("accountManagerLabel")}
      icon={<Users />}
      editors={editors}
      readOnly={readOnly}
      view={view}
      edit={() => (
        <EmployeePicker
          employees={people.employees}
          departments={people.departments}
          teams={people.teams}
          roles={people.roles}
          value={editors.drafts.manager ?? ""}
          onChange={(id) => editors.change("manager", id)}
          placeholder={t("selectEmployeePlaceholder")}
          label={t("accountManagerLabel")}
        />
      )}
    />
  );
}

const capitalised = (value: string) => (value ? value[0]?.toUpperCase() + value.slice(1) : value);

export function CommunicationCard({ client, editors, readOnly }: CardProps) {
  const { t } = useTranslation("clients");
  const channel = client.communication_preference;
  const Icon = COMMUNICATION_CHANNEL_ICONS[channel] ?? Mail;
  const slaTier = typeof client.sla_tier === "string" ? client.sla_tier : "";
  const zone = clientTimeZone(client) || client.address.country || "—";
  const row = (icon: ReactNode, caption: string, value: ReactNode) => (
    <div className="flex items-center gap-2 text-sm">
      <span className="text-muted-foreground [&_svg]:h-3.5 [&_svg]:w-3.5">{icon}</span>
      <span className="w-28 shrink-0 text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{caption}</span>
      <span className="min-w-0 truncate text-foreground">{value}</span>
    </div>
  );
  const draft = editors.drafts.communication;
  return (
    <EditableCard
      editor="communication"
      title={t("communication")}
      icon={<MessageSquare />}
      editors={editors}
      readOnly={readOnly}
      view={
        <div className="flex flex-col gap-2">
          {row(<Icon aria-hidden="true" />, t("commPrimaryChannel"), capitalised(channel))}
          {slaTier ? row(<Briefcase aria-hidden="true" />, t("commSlaTier"), slaTier) : null}
          {row(<Globe aria-hidden="true" />, t("commTimeZone"), zone)}
        </div>
      }
      edit={() => (
        <div className="grid gap-3 sm:grid-cols-2">
          <label className="flex flex-col">
            <span className={FIELD_LABEL_CLASS}>{t("communicationPrefLabel")}</span>
            <Select
              aria-label={t("communicationPrefLabel")}
              value={draft?.pref ?? "email"}
              onChange={(pref) => draft && editors.change("communication", { ...draft, pref })}
              options={COMMUNICATION_CHANNELS.map((c) => ({ value: c, label: t(`comm_${c}`) }))}
            />
          </label>
          <label className="flex flex-col">
            <span className={FIELD_LABEL_CLASS}>{t("commTimeZone")}</span>
            <Select
              aria-label={t("commTimeZone")}
              value={draft?.timeZone ?? ""}
              placeholder={t("timeZonePlaceholder")}
              onChange={(timeZone) => draft && editors.change("communication", { ...draft, timeZone })}
              options={timeZoneOptions(draft?.timeZone ?? "").map((z) => ({ value: z, label: z }))}
            />
          </label>
        </div>
      )}
    />
  );
}

export function AddressCard({ client, editors, readOnly }: CardProps) {
  const { t } = useTranslation("clients");
  const a = client.address;
  const shown = a.street || a.city || a.country ? [a.street, a.postal_code, a.city, a.country].filter(Boolean).join(", ") : "";
  const draft = editors.drafts.address;
  const set = (key: keyof ClientAddress, value: string) => draft && editors.change("address", { ...draft, [key]: value });
  const input = (key: keyof ClientAddress, placeholder: string) => (
    <input aria-label={placeholder} placeholder={placeholder} className={FIELD_INPUT_CLASS} value={draft?.[key] ?? ""} onChange={(e) => set(key, e.target.value)} />
  );
  return (
    <EditableCard
      editor="address"
      title={t("addressLabel")}
      icon={<MapPin />}
      editors={editors}
      readOnly={readOnly}
      view={
        shown ? (
          <p className="flex items-start gap-1.5 text-sm text-foreground">
            <MapPin aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0 text-muted-foreground" />
            {shown}
          </p>
        ) : (
          muted(t("noAddress"))
        )
      }
      edit={() => (
        <div className="flex flex-col gap-2">
          {input("street", t("addressStreet"))}
          <div className="grid grid-cols-2 gap-2">
            {input("city", t("addressCity"))}
            {input("state", t("addressState"))}
          </div>
          <div className="grid grid-cols-2 gap-2">
            {input("postal_code", t("addressPostalCode"))}
            <Select
              aria-label={t("addressCountry")}
              placeholder={t("addressCountry")}
              value={draft?.country ?? ""}
              onChange={(country) => set("country", country)}
              options={withStored(CLIENT_COUNTRIES, draft?.country ?? "").map((c) => ({ value: c, label: c }))}
            />
          </div>
        </div>
      )}
    />
  );
}

// The notes card and the about card edit the same text.
export function NotesCard({ client, editors, readOnly, editor }: CardProps & { editor: "notes" | "about" }) {
  const { t } = useTranslation("clients");
  const about = editor === "about";
  const title = about ? t("aboutTitle") : t("notesLabel");
  return (
    <EditableCard
      editor={editor}
      title={title}
      icon={<FileText />}
      editors={editors}
      readOnly={readOnly}
      view={
        client.notes ? (
          <p className={`whitespace-pre-line ${about ? "text-xs text-muted-foreground" : "text-sm text-foreground"}`}>{client.notes}</p>
        ) : (
          muted(t("noNotes"), true)
        )
      }
      edit={() => (
        <textarea
          aria-label={title}
          rows={4}
          placeholder={t("addNotes")}
          className={`${FIELD_INPUT_CLASS} h-auto py-2`}
          value={editors.drafts[editor] ?? ""}
          onChange={(e) => editors.change(editor, e.target.value)}
        />
      )}
    />
  );
}

export function TagsCard({ client, editors, readOnly }: CardProps) {
  const { t } = useTranslation("clients");
  return (
    <EditableCard
      editor="tags"
      title={t("tagsLabel")}
      icon={<Tag />}
      editors={editors}
      readOnly={readOnly}
      view={
        client.tags.length > 0 ? (
          <ul className="flex flex-wrap gap-1.5">
            {client.tags.map((tag) => (
              <li key={tag} className="rounded-md bg-muted px-2 py-0.5 text-xs text-foreground">
                {tag}
              </li>
            ))}
          </ul>
        ) : (
          muted(t("noTags"))
        )
      }
      edit={() => (
        <label className="flex flex-col gap-1">
          <input
            aria-label={t("tagsLabel")}
            placeholder={t("tagsPlaceholder")}
            className={FIELD_INPUT_CLASS}
            value={editors.drafts.tags ?? ""}
            onChange={(e) => editors.change("tags", e.target.value)}
          />
          <span className="text-xs text-muted-foreground">{t("separateWithCommasLabel")}</span>
        </label>
      )}
    />
  );
}
