const PROVIDER_TYPE_LABELS: Readonly<Record<string, string>> = {
  VET_CLINIC: 'Phòng khám thú y',
  SPA_GROOMING: 'Spa & chăm sóc lông',
  BOARDING: 'Lưu trú thú cưng',
  TRANSPORT: 'Vận chuyển thú cưng',
  DOG_WALKING: 'Dắt chó đi dạo',
  HOME_VET: 'Khám tại nhà',
  PET_SHOP: 'Cửa hàng thú cưng',
  RESCUE_ORG: 'Tổ chức cứu hộ',
  OTHER: 'Khác',
}

/** The provider type's label; an absent or unknown type reads "Đối tác Clinora". */
export function providerTypeText(type: unknown): string {
  return typeof type === 'string' && Object.hasOwn(PROVIDER_TYPE_LABELS, type) ? (PROVIDER_TYPE_LABELS[type] as string) : 'Đối tác Clinora'
}
