// The client detail dialog's overview: account manager, communication,
// primary contact, address, notes and tags, each an editable block for
// editors (one block at a time, saving only its own fields), and the
// record's dates and tax id.
import { Pencil } from "lucide-react";
import { useEffect, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { formatDate } from "../../projects/formatters";
import { card, field, iconButton } from "../../../ui/design/recipes";
import { CancelConfirmActions } from "../../../ui/dialogs/cancel-confirm-actions";
import { leadingInitials } from "../../../ui/selects/initials";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { Select } from "../../../ui/selects/select";
import { parseTags, primaryContact, type ClientAddress, type ClientPatch, type ClientView } from "./client-view";
import type { useClientDetailData } from "./use-client-detail-data";

type Data = ReturnType<typeof useClientDetailData>;
type Block = "manager" | "communication" | "address" | "notes" | "tags";

export const COMMUNICATION_METHODS = ["email", "phone", "slack", "portal"] as const;
const NONE = "__none__";

type Draft = { manager: string; communication: string; address: ClientAddress; notes: string; tags: string };

const draftOf = (client: ClientView): Draft => ({
  manager: client.account_manager_id || NONE,
  communication: client.communication_preference,
  address: { ...client.address },
  notes: client.notes,
  tags: client.tags.join(", "),
});

export function ClientOverviewTab({ data, editable, patch }: { data: Data; editable: boolean; patch: ClientPatch }) {
  const { t } = useTranslation("clients");
  const { client } = data;
  const [editing, setEditing] = useState<Block | null>(null);
  const [draft, setDraft] = useState<Draft>(() => draftOf(client));
  // The fields start again from the client whenever it or the edited block changes.
  useEffect(() => setDraft(draftOf(client)), [client, editing]);

  const save = async (block: Block) => {
    const fields: Record<string, unknown> =
      block === "manager"
        ? { account_manager_id: draft.manager === NONE ? null : draft.manager }
        : block === "communication"
          ? { preferred_communication_method: draft.communication }
          : block === "address"
            ? { billing_address: draft.address }
            : block === "notes"
              ? { description: draft.notes }
              : { tags: parseTags(draft.tags) };
    if (await patch(fields, "clientUpdatedToast", "failedToUpdateClientToast")) setEditing(null);
  };

  const frame = (block: Block, title: string, view: ReactNode, edit: ReactNode) => (
    <section className={`${card} flex flex-col gap-2 p-4`} aria-label={title}>
      <div className="flex items-center justify-between gap-2">
        <h3 className="text-sm font-semibold text-foreground">{title}</h3>
        {editable && editing !== block ? (
          <button type="button" className={iconButton} aria-label={`${t("editBtn")}: ${title}`} disabled={editing !== null} onClick={() => setEditing(block)}>
            <Pencil aria-hidden="true" className="h-3.5 w-3.5" />
          </button>
        ) : null}
      </div>
      {editing === block ? (
        <>
          {edit}
          <CancelConfirmActions onCancel={() => setEditing(null)} cancelLabel={t("cancelBtn")} onConfirm={() => void save(block)} confirmLabel={t("saveLabel")} />
        </>
      ) : (
        view
      )}
    </section>
  );

  const manager = data.employees.find((e) => entityId(e) === client.account_manager_id && client.account_manager_id !== "");
  const managerDept = data.departments.find((d) => entityId(d) === (manager?.department_id ?? ""));
  const managerTeam = data.teams.find((d) => entityId(d) === (manager?.team_id ?? ""));
  // The people list carries whole employee records, job title included.
  const managerTitle = (manager as { job_title?: unknown } | undefined)?.job_title;
  const managerRole = data.roles.find((d) => entityId(d) === (manager?.role_id ?? ""));
  const primary = primaryContact(data.contacts);
  const address = client.address;
  const addressLines = [address.street, [address.postal_code, address.city].filter(Boolean).join(" "), address.country].filter(Boolean);
  const muted = (text: string) => <p className="text-sm text-muted-foreground">{text}</p>;
  const setAddress = (key: keyof ClientAddress, value: string) => setDraft((d) => ({ ...d, address: { ...d.address, [key]: value } }));

  return (
    <div className="flex flex-col gap-4">
      <div className="grid gap-4 md:grid-cols-2">
        {frame(
          "manager",
          t("accountManager"),
          manager ? (
            <div className="flex items-start gap-3 text-sm">
              <span aria-hidden="true" className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold">
                {leadingInitials(manager.name ?? "")}
              </span>
              <div className="min-w-0">
                <p className="font-medium text-foreground">{manager.name}</p>
                {typeof managerTitle === "string" && managerTitle ? <p className="text-muted-foreground">{managerTitle}</p> : null}
                {manager.email ? <p className="text-muted-foreground">{manager.email}</p> : null}
                <p className="text-muted-foreground">{[managerDept?.name, managerTeam?.name].filter(Boolean).join(" / ")}</p>
                {managerRole?.name ? <p className="text-muted-foreground">{managerRole.name}</p> : null}
              </div>
            </div>
          ) : (
            muted(t("notAssigned"))
          ),
          <EmployeePicker
            employees={data.employees}
            departments={data.departments}
            teams={data.teams}
            roles={data.roles}
            value={draft.manager}
            onChange={(id) => setDraft((d) => ({ ...d, manager: id }))}
            label={t("accountManager")}
            noneOption={{ label: t("notAssigned"), value: NONE }}
          />,
        )}
        {frame(
          "communication",
          t("communication"),
          <p className="text-sm text-foreground">{t(`comm_${client.communication_preference}`, { defaultValue: client.communication_preference })}</p>,
          <Select
            aria-label={t("communication")}
            value={draft.communication}
            onChange={(value) => setDraft((d) => ({ ...d, communication: value }))}
            options={COMMUNICATION_METHODS.map((m) => ({ value: m, label: t(`comm_${m}`) }))}
          />,
        )}
        <section className={`${card} flex flex-col gap-2 p-4`} aria-label={t("primaryContact")}>
          <h3 className="text-sm font-semibold text-foreground">{t("primaryContact")}</h3>
          {primary ? (
            <div className="text-sm">
              <p className="font-medium text-foreground">{primary.name}</p>
              {primary.job_title ? <p className="text-muted-foreground">{primary.job_title}</p> : null}
              {primary.email ? <p className="text-muted-foreground">{primary.email}</p> : null}
              {primary.phone ? <p className="text-muted-foreground">{primary.phone}</p> : null}
            </div>
          ) : (
            muted(t("noContactsYet"))
          )}
        </section>
        {frame(
          "address",
          t("address"),
          addressLines.length > 0 ? (
            <address className="text-sm not-italic text-foreground">
              {addressLines.map((line) => (
                <p key={line}>{line}</p>
              ))}
            </address>
          ) : (
            muted("--")
          ),
          <div className="grid gap-2 sm:grid-cols-2">
            {(["street", "city", "state", "postal_code", "country"] as const).map((key) => (
              <input
                key={key}
                aria-label={t(`address_${key}`)}
                placeholder={t(`address_${key}`)}
                className={field}
                value={draft.address[key]}
                onChange={(e) => setAddress(key, e.target.value)}
              />
            ))}
          </div>,
        )}
        {frame(
          "notes",
          t("notes"),
          client.notes ? <p className="text-sm whitespace-pre-line text-foreground">{client.notes}</p> : muted(t("noNotes")),
          <textarea
            aria-label={t("notes")}
            className={`${field} h-24 py-2`}
            value={draft.notes}
            onChange={(e) => setDraft((d) => ({ ...d, notes: e.target.value }))}
          />,
        )}
        {frame(
          "tags",
          t("tags"),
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
          ),
          <label className="flex flex-col gap-1 text-sm">
            <input aria-label={t("tags")} className={field} value={draft.tags} onChange={(e) => setDraft((d) => ({ ...d, tags: e.target.value }))} />
            <span className="text-xs text-muted-foreground">{t("separateWithCommasLabel")}</span>
          </label>,
        )}
      </div>
      <p className="flex flex-wrap gap-x-4 text-xs text-muted-foreground">
        <span>
          {t("createdLabel")} {formatDate(client.created_at, "MMM d, yyyy")}
        </span>
        <span>
          {t("updatedLabel")} {formatDate(client.updated_at, "MMM d, yyyy")}
        </span>
        <span>
          {t("taxIdColon")} {client.tax_id || "--"}
        </span>
      </p>
    </div>
  );
}
