import type { CatalogueService, PriceType, ProviderServiceConfig, ServiceCategory } from '../catalogue/model.ts'

type TemplateRow = [serviceId: string, name: string, category: ServiceCategory, description: string | null]

const TEMPLATES: TemplateRow[] = [
  ['svc-checkup', 'Khám tổng quát', 'CHECKUP', 'Khám lâm sàng toàn thân, tư vấn dinh dưỡng và chăm sóc.'],
  ['svc-vaccine-5in1', 'Tiêm phòng 5 bệnh', 'VACCINE', 'Care, Parvo, viêm gan, ho cũi, phó cúm cho chó.'],
  ['svc-vaccine-rabies', 'Tiêm phòng dại', 'VACCINE', null],
  ['svc-vaccine-cat', 'Tiêm phòng 4 bệnh cho mèo', 'VACCINE', null],
  ['svc-bath', 'Tắm sấy vệ sinh', 'GROOMING', 'Tắm, sấy, cắt móng, vệ sinh tai.'],
  ['svc-trim', 'Cắt tỉa lông tạo kiểu', 'GROOMING', null],
  ['svc-blood-test', 'Xét nghiệm máu tổng quát', 'LAB_TEST', 'Công thức máu và sinh hoá cơ bản.'],
  ['svc-ultrasound', 'Siêu âm ổ bụng', 'LAB_TEST', null],
  ['svc-home-visit', 'Khám tại nhà', 'HOME_VISIT', 'Bác sĩ đến khám trong nội thành.'],
  ['svc-boarding', 'Lưu chuồng theo ngày', 'BOARDING', null],
  ['svc-transport', 'Đưa đón thú cưng', 'TRANSPORT', null],
  ['svc-deworm', 'Tẩy giun định kỳ', 'OTHER', null],
]

type ConfigRow = [key: string, serviceId: string, price: number | null, priceType: PriceType, minutes: number | null, commission: number, active: boolean]

const AN_BINH: ConfigRow[] = [
  ['checkup', 'svc-checkup', 200_000, 'FIXED', 30, 0.1, true],
  ['vaccine-5in1', 'svc-vaccine-5in1', 350_000, 'FIXED', 15, 0.05, true],
  ['vaccine-rabies', 'svc-vaccine-rabies', 120_000, 'FIXED', 15, 0.05, true],
  ['vaccine-cat', 'svc-vaccine-cat', 320_000, 'FIXED', 15, 0.05, true],
  ['bath', 'svc-bath', 250_000, 'FROM', 60, 0.15, true],
  ['trim', 'svc-trim', 400_000, 'FROM', 90, 0.15, false],
  ['blood-test', 'svc-blood-test', 450_000, 'FIXED', 30, 0, true],
  ['ultrasound', 'svc-ultrasound', 300_000, 'FIXED', 30, 0, true],
  ['home-visit', 'svc-home-visit', 0, 'CONTACT', 60, 0.2, true],
  ['boarding', 'svc-boarding', 150_000, 'FIXED', null, 0, true],
  ['deworm', 'svc-deworm', 80_000, 'FIXED', 10, 0, true],
  ['spay-cat', 'svc-ab-spay-cat', 800_000, 'FIXED', 90, 0.1, true],
]

const MAI_SPA: ConfigRow[] = [
  ['bath', 'svc-bath', 180_000, 'FROM', 60, 0.2, true],
  ['trim', 'svc-trim', 350_000, 'FROM', 90, 0.2, true],
  ['boarding', 'svc-boarding', 200_000, 'FIXED', null, 0, true],
]

function configs(providerId: string, prefix: string, rows: ConfigRow[]): ProviderServiceConfig[] {
  return rows.map(([key, serviceId, price, priceType, durationMinutes, commissionRate, isActive]) => ({
    providerServiceId: `ps-${prefix}-${key}`,
    providerId,
    serviceId,
    price,
    priceType,
    durationMinutes,
    commissionRate,
    isActive,
  }))
}

export function seedCatalogue(): { services: CatalogueService[]; configs: ProviderServiceConfig[] } {
  return {
    services: [
      ...TEMPLATES.map(([serviceId, name, category, description]) => ({ serviceId, name, category, description, ownerProviderId: null })),
      {
        serviceId: 'svc-ab-spay-cat',
        name: 'Triệt sản mèo',
        category: 'OTHER',
        description: 'Gây mê, phẫu thuật và theo dõi hậu phẫu trong ngày.',
        ownerProviderId: 'prov-an-binh',
      },
    ],
    configs: [...configs('prov-an-binh', 'ab', AN_BINH), ...configs('prov-mai-spa', 'mai', MAI_SPA)],
  }
}
