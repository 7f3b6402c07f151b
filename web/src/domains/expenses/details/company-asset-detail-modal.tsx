// `CompanyAssetDetailModal`: one stored asset with its valuation, what it
// has lost and how much of its price it keeps, its holder and warranty.
import { Package, ShieldCheck, User } from "lucide-react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import { formatMoney } from "../../../lib/money-format";
import { MINUS } from "../../billing/vocabulary";
import { assetFigures, clampPercent, retentionColor } from "../figures";
import { assetAccent } from "../vocabulary";
import { ClientBillingStatusBlock, COMPLETE_GREEN as GREEN, ShareBar } from "./client-billing-blocks";
import { Block, ClientProjectsBlock, DetailFrame, SystemAccentBadge, Tile, detailDate } from "./detail-frame";

type Stored = Record<string, unknown>;
const str = (v: unknown) => (typeof v === "string" ? v : "");

export type CompanyAssetDetailModalProps = {
  open: boolean;
  onClose: () => void;
  asset: Stored | null | undefined;
  assignedToName?: string | undefined;
  clientName?: string;
  projectNames?: readonly string[];
  onEdit?: (() => void) | undefined;
  onDelete?: (() => void) | undefined;
};

export function CompanyAssetDetailModal({ open, onClose, asset, assignedToName, clientName = "", projectNames = [], onEdit, onDelete }: CompanyAssetDetailModalProps) {
  const { t } = useTranslation(["expenses", "billing"]);
  useTranslation("systemLabels");
  if (!asset) return null;
  const status = str(asset.status) || "active";
  const accent = assetAccent(status);
  const money = (n: number) => formatMoney(n, str(asset.currency) || "EUR");
  const f = assetFigures(asset);
  const type = str(asset.asset_type);

  const main = (
    <>
      <Block title={t("sectionValuation")}>
        <div className="grid grid-cols-3 gap-3">
          <Tile label={t("purchasePriceLabel")} value={<span className="text-lg font-semibold">{money(f.purchase)}</span>} />
          <Tile label={t("currentValueLabel")} value={<span className="text-lg font-semibold" style={{ color: GREEN }}>{money(f.current)}</span>} />
          <Tile
            label={t("depreciationLabel")}
            value={f.loss > 0 ? <span className="text-lg font-semibold text-destructive">-{money(f.loss)}</span> : <span className="text-lg font-semibold">{money(0)}</span>}
          />
        </div>
      </Block>
      {str(asset.manufacturer) || str(asset.model) || str(asset.serial_number) ? (
        <Block title={t("sectionSpecifications")}>
          <div className="grid grid-cols-2 gap-2">
            {str(asset.manufacturer) ? <Tile label={t("manufacturerLabel")} value={str(asset.manufacturer)} /> : null}
            {str(asset.model) ? <Tile label={t("modelLabel")} value={str(asset.model)} /> : null}
            {str(asset.serial_number) ? <Tile className="col-span-2 font-mono" label={t("serialNumberLabel")} value={str(asset.serial_number)} /> : null}
          </div>
        </Block>
      ) : null}
      <Block title={t("sectionAssignment")}>
        {assignedToName ? (
          <Tile label={t("assignedToLabel")} value={<span className="flex items-center gap-2"><User aria-hidden="true" className="h-4 w-4" />{assignedToName}</span>} />
        ) : (
          <div className="rounded-md border border-dashed border-border px-3 py-2 text-sm text-muted-foreground italic">{t("unassignedText")}</div>
        )}
      </Block>
      {asset.is_billable_to_client === true ? <ClientProjectsBlock title={t("dialogClientBillingTitle")} clientName={clientName} projectNames={projectNames} /> : null}
      {str(asset.notes) ? (
        <Block title={t("sectionNotes")}>
          <p className="text-sm whitespace-pre-wrap">{str(asset.notes)}</p>
        </Block>
      ) : null}
    </>
  );

  const side = (
    <>
      <Block title={t("sectionStatus")}>
        <SystemAccentBadge value={status} accent={accent} />
      </Block>
      <Block title={t("sectionAssetType")}>
        <p className="text-sm">{type ? translateSystemLabel(type, "entityType") || type : "—"}</p>
      </Block>
      <Block title={t("sectionDepreciationRate")}>
        <p className="text-sm">{f.rate > 0 ? `${f.rate}%` : "—"}</p>
      </Block>
      <ClientBillingStatusBlock record={asset} />
      {str(asset.warranty_expiry) ? (
        <Block title={t("sectionWarranty")}>
          <Tile label={<span className="flex items-center gap-1"><ShieldCheck aria-hidden="true" className="h-3 w-3" />{t("expiresText")}</span>} value={detailDate(asset.warranty_expiry)} />
        </Block>
      ) : null}
      <Block title={t("sectionDates")}>
        <div className="space-y-2">
          {str(asset.purchase_date) ? <Tile label={t("purchasedText")} value={detailDate(asset.purchase_date)} /> : null}
          <Tile label={t("createdText")} value={detailDate(asset.created_at)} />
        </div>
      </Block>
      {f.purchase > 0 ? (
        <Block title={t("sectionValueRetention")}>
          <div className="space-y-1 text-sm">
            <p className="flex justify-between"><span className="text-muted-foreground">{t("currentValueLabel")}</span>{money(f.current)}</p>
            <p className="flex justify-between"><span className="text-muted-foreground">{t("purchasePriceLabel")}</span>{money(f.purchase)}</p>
            {f.loss > 0 ? <p className="flex justify-between"><span className="text-muted-foreground">{t("depreciationLabel")}</span><span className="text-destructive">{MINUS}{money(f.loss)}</span></p> : null}
            <ShareBar
              percent={clampPercent(f.retained)}
              color={retentionColor(f.retained)}
              whole={f.retained >= 100}
              wholeLabel={t("fullValueLabel")}
              partLabel={`${Math.round(f.retained)}% retained`}
            />
          </div>
        </Block>
      ) : null}
      {str(asset.currency) ? (
        <Block title={t("billing:sectionDetails")}>
          <p className="text-sm">{t("currencyLabel")}: {str(asset.currency)}</p>
        </Block>
      ) : null}
    </>
  );

  return (
    <DetailFrame open={open} onClose={onClose} accent={accent} icon={Package} chip={str(asset.serial_number) || undefined} badge={<SystemAccentBadge value={status} accent={accent} />} title={str(asset.description)} main={main} side={side} onEdit={onEdit} onDelete={onDelete} />
  );
}
