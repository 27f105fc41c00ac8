import { effectiveTime, type StoredAppointment } from '../appointments/model.ts'
import {
  MS_PER_DAY,
  type RecordType,
  type StoredMedication,
  type StoredRecordEntry,
  type StoredSupply,
} from '../records/model.ts'
import { appointmentIdOf } from './appointments.ts'
import { avoidSunday, type SeedClock } from './time.ts'

/** [name, dosage, times of day, days, instructions, unit price (VND), quantity] */
type MedicationRow = [string, string | null, string[], number | null, string | null, number | null, number | null]
/** [item name, category, note, unit price (VND), quantity] */
type SupplyRow = [string, string, string | null, number | null, number | null]

interface VisitRow {
  /** The appointment the visit was written for (its key), or the day offset and time of a walk-in visit. */
  when: { appointment: string } | { day: number; time: string }
  title: string
  s?: string
  o?: string
  a?: string
  p?: string
  care?: string
  medications?: MedicationRow[]
  supplies?: SupplyRow[]
  /** Names of sample pictures (served by the files routes). */
  photos?: string[]
}

interface RecordRow {
  id: string
  providerId: string
  petId: string
  type: RecordType
  vet: string | null
  /** Written before visits existed: the single visit's notes sit on the record itself. */
  withoutVisits?: boolean
  visits: VisitRow[]
}

const MINH = 'Trần Quang Minh'
const LAN = 'Nguyễn Thị Lan'

const RECORDS: RecordRow[] = [
  {
    id: 'rec-ab-001', providerId: 'prov-an-binh', petId: 'pet-ab-08-1', type: 'CHECKUP', vet: MINH,
    visits: [{
      when: { appointment: 'ab-p1-1' },
      title: 'Viêm kết mạc mắt trái',
      s: 'Chủ nuôi thấy mắt trái Tôm chảy nước, hay dụi mắt 3 ngày nay.\nVẫn ăn uống bình thường.',
      o: 'Kết mạc mắt trái đỏ, có dịch nhầy trắng. Nhiệt độ 38,6°C. Test fluorescein âm tính.',
      a: 'Viêm kết mạc do vi khuẩn, không loét giác mạc.',
      p: 'Nhỏ kháng sinh 7 ngày, đeo vòng chống liếm. Tái khám nếu không đỡ sau 5 ngày.',
      care: 'Lau mắt bằng bông thấm nước muối sinh lý trước khi nhỏ thuốc. Không để bé dụi mắt.',
      medications: [['Tobrex 0,3% nhỏ mắt', '1 giọt', ['08:00', '19:00'], 7, 'Nhỏ mắt trái sau khi lau sạch', 65_000, 1]],
      supplies: [['Vòng cổ chống liếm size S', 'OTHER', 'Đeo cả ngày trong 7 ngày', 45_000, 1]],
      photos: ['tom-mat-trai'],
    }],
  },
  {
    id: 'rec-ab-002', providerId: 'prov-an-binh', petId: 'pet-ab-07-1', type: 'CHECKUP', vet: MINH,
    visits: [
      {
        when: { day: -30, time: '10:00' },
        title: 'Thoái hoá khớp háng',
        s: 'Vàng đứng dậy khó khăn buổi sáng, đi lại chậm, ngại leo cầu thang khoảng 2 tuần.',
        o: 'Đau khi duỗi khớp háng hai bên, teo cơ đùi sau nhẹ. X-quang: hẹp khe khớp, gai xương chỏm đùi.',
        a: 'Thoái hoá khớp háng hai bên ở chó già (9 tuổi).',
        p: 'Giảm đau chống viêm 10 ngày, bổ sung khớp, kiểm soát cân nặng. Xét nghiệm máu lần sau trước khi dùng thuốc lâu dài.',
        care: 'Đi bộ nhẹ 2 lần/ngày, tránh cầu thang. Lót thảm chống trượt chỗ bé nằm.',
        medications: [
          ['Meloxicam 1,5mg/ml', '1,5 ml', ['08:00'], 10, 'Uống sau ăn sáng', 8_000, 15],
          ['Bổ khớp Synoquin EFA', '1 viên', ['19:00'], 30, null, 25_000, 30],
        ],
        supplies: [['Hạt Royal Canin Mobility 2kg', 'FOOD', 'Thay dần thức ăn cũ trong 1 tuần', 520_000, 1]],
        photos: ['vang-xquang-1', 'vang-xquang-2'],
      },
      {
        when: { appointment: 'ab-p4-1' },
        title: 'Tái khám khớp háng, xét nghiệm máu',
        s: 'Đi lại đỡ hơn khi uống thuốc, sau khi ngưng thuốc lại đau.',
        o: 'Men gan ALT 85 U/L (bình thường), creatinin 1,2 mg/dL. Cân nặng 14 kg.',
        a: 'Chức năng gan thận ổn, dùng được thuốc giảm đau dài ngày liều thấp.',
        p: 'Meloxicam liều duy trì, tiếp tục bổ khớp. Tái khám sau 1 tháng.',
        medications: [['Meloxicam 1,5mg/ml', '1 ml', ['08:00'], 30, 'Uống sau ăn sáng', 8_000, 30]],
        photos: ['vang-mau'],
      },
    ],
  },
  {
    id: 'rec-ab-003', providerId: 'prov-an-binh', petId: 'pet-ab-01-1', type: 'VACCINE', vet: LAN,
    visits: [{
      when: { appointment: 'ab-p5-1' },
      title: 'Tiêm phòng dại nhắc lại',
      s: 'Tiêm nhắc hằng năm, không có tiền sử phản ứng sau tiêm.',
      o: 'Khám trước tiêm: thân nhiệt 38,5°C, tim phổi bình thường.',
      a: 'Đủ điều kiện tiêm.',
      p: 'Tiêm Rabisin 1 liều dưới da. Nhắc lại sau 12 tháng.',
      care: 'Theo dõi chỗ tiêm 24 giờ, không tắm trong 3 ngày.',
      photos: ['lu-so-tiem'],
    }],
  },
  {
    id: 'rec-ab-004', providerId: 'prov-an-binh', petId: 'pet-ab-01-1', type: 'CHECKUP', vet: MINH,
    visits: [
      {
        when: { appointment: 'ab-o6' },
        title: 'Viêm tai ngoài do nấm',
        s: 'Lu gãi tai phải, lắc đầu nhiều, tai có mùi hôi.',
        o: 'Ống tai phải đỏ, nhiều ráy nâu đen. Soi ráy tai: Malassezia +++.',
        a: 'Viêm tai ngoài do nấm Malassezia.',
        p: 'Vệ sinh tai, nhỏ thuốc kháng nấm 10 ngày. Tái khám sau 1 tuần.',
        care: 'Không để nước vào tai khi tắm. Vệ sinh tai trước khi nhỏ thuốc.',
        medications: [['Thuốc nhỏ tai Otomax', '4 giọt', ['08:00', '19:00'], 10, 'Nhỏ tai phải, xoa nhẹ gốc tai', 180_000, 1]],
        supplies: [['Dung dịch vệ sinh tai Epi-Otic 118ml', 'MEDICINE', null, 210_000, 1]],
        photos: ['lu-tai-phai-1'],
      },
      {
        when: { day: -33, time: '16:00' },
        title: 'Tái khám tai lần 1',
        s: 'Bớt gãi, vẫn còn lắc đầu.',
        o: 'Ống tai bớt đỏ, ráy ít hơn. Malassezia +.',
        a: 'Đáp ứng điều trị tốt.',
        p: 'Tiếp tục nhỏ thuốc đủ liệu trình.',
      },
      {
        when: { day: -26, time: '09:30' },
        title: 'Tái khám tai lần 2',
        o: 'Ống tai sạch, không còn nấm khi soi.',
        a: 'Khỏi viêm tai.',
        p: 'Ngưng thuốc. Vệ sinh tai mỗi tuần một lần.',
        care: 'Vệ sinh tai định kỳ mỗi tuần bằng dung dịch Epi-Otic.',
        photos: ['lu-tai-phai-2', 'lu-tai-phai-3'],
      },
    ],
  },
  {
    id: 'rec-ab-005', providerId: 'prov-an-binh', petId: 'pet-ab-02-1', type: 'TEST', vet: MINH, withoutVisits: true,
    visits: [{
      when: { day: -120, time: '14:00' },
      title: 'Xét nghiệm máu tổng quát',
      s: 'Khám sức khoẻ định kỳ trước khi triệt sản.',
      o: 'Công thức máu và sinh hoá trong giới hạn bình thường.',
      a: 'Sức khoẻ tốt.',
      p: 'Có thể lên lịch triệt sản.',
    }],
  },
  {
    id: 'rec-ab-006', providerId: 'prov-an-binh', petId: 'pet-ab-02-1', type: 'LAB_TEST', vet: MINH,
    visits: [
      {
        when: { appointment: 'ab-o1' },
        title: 'Viêm tụy cấp',
        s: 'Bơ nôn 3 lần, bỏ ăn 1 ngày, ăn vụng đồ chiên rán hôm trước.',
        o: 'Đau vùng bụng trước. cPL 520 µg/L (cao). Bạch cầu 19 G/L.',
        a: 'Viêm tụy cấp mức độ vừa.',
        p: 'Truyền dịch, chống nôn, giảm đau. Nhịn ăn 24 giờ rồi cho ăn ít chất béo.',
        care: 'Chia nhỏ bữa ăn, tuyệt đối không cho ăn đồ nhiều dầu mỡ.',
        medications: [
          ['Maropitant (Cerenia) 16mg', '1 viên', ['08:00'], 5, 'Uống trước ăn 1 giờ', 60_000, 5],
          ['Amoxicillin 250mg', '1 viên', ['08:00', '19:00'], 7, 'Uống sau ăn', 5_000, 14],
        ],
        supplies: [['Pate Hill\'s i/d Low Fat', 'FOOD', 'Ăn trong 2 tuần', 75_000, 10]],
        photos: ['bo-sieu-am'],
      },
      {
        when: { day: -7, time: '10:30' },
        title: 'Tái khám viêm tụy',
        s: 'Hết nôn, ăn được pate.',
        o: 'cPL 210 µg/L, giảm rõ.',
        a: 'Hồi phục tốt.',
        p: 'Giữ chế độ ăn ít béo thêm 2 tuần.',
        supplies: [['Pate Hill\'s i/d Low Fat', 'FOOD', null, 75_000, 14]],
      },
    ],
  },
  {
    id: 'rec-ab-007', providerId: 'prov-an-binh', petId: 'pet-ab-05-1', type: 'CHECKUP', vet: MINH,
    visits: [
      {
        when: { appointment: 'ab-o3' },
        title: 'Theo dõi suy tim giai đoạn đầu',
        s: 'Rex ho về đêm, mệt khi đi dạo xa.',
        o: 'Tiếng thổi tâm thu độ 3/6. Siêu âm tim: giãn nhĩ trái nhẹ.',
        a: 'Bệnh van hai lá giai đoạn B2.',
        p: 'Pimobendan 2 lần/ngày, hạn chế vận động mạnh.',
        medications: [['Pimobendan 5mg', '1 viên', ['08:00', '19:00'], 30, 'Uống trước ăn 1 giờ', 32_000, 60]],
        photos: ['rex-sieu-am-tim'],
      },
      {
        when: { day: -8, time: '15:00' },
        title: 'Tái khám tim mạch',
        o: 'Nhịp thở khi ngủ 22 lần/phút. Không phù.',
        a: 'Ổn định.',
        p: 'Tiếp tục thuốc, đếm nhịp thở khi ngủ mỗi ngày.',
        care: 'Ghi lại nhịp thở lúc ngủ; trên 35 lần/phút cần đưa bé đến ngay.',
      },
    ],
  },
  {
    id: 'rec-ab-008', providerId: 'prov-an-binh', petId: 'pet-ab-11-1', type: 'OTHER', vet: MINH,
    visits: [
      {
        when: { day: -25, time: '08:30' },
        title: 'Triệt sản mèo cái',
        o: 'Gây mê an toàn, mổ đường giữa bụng, khâu 3 lớp.',
        a: 'Phẫu thuật thành công.',
        p: 'Kháng sinh 5 ngày, giảm đau 3 ngày, cắt chỉ sau 10 ngày.',
        care: 'Mặc áo sau mổ, giữ vết mổ khô. Không cho bé nhảy cao trong 1 tuần.',
        medications: [
          ['Amoxicillin 250mg', '1/2 viên', ['08:00', '19:00'], 5, null, 5_000, 5],
          ['Meloxicam 1,5mg/ml', '0,3 ml', ['08:00'], 3, 'Uống sau ăn', 8_000, 1],
        ],
        supplies: [['Áo sau mổ cho mèo', 'OTHER', 'Size M', 90_000, 1]],
        photos: ['muop-vet-mo'],
      },
      {
        when: { day: -15, time: '11:00' },
        title: 'Cắt chỉ sau mổ',
        o: 'Vết mổ liền tốt, không sưng đỏ.',
        a: 'Lành vết mổ.',
        p: 'Cắt chỉ. Không cần tái khám.',
        photos: ['muop-cat-chi'],
      },
    ],
  },
  {
    id: 'rec-ab-009', providerId: 'prov-an-binh', petId: 'pet-ab-01-2', type: 'DEWORM', vet: LAN,
    visits: [{
      when: { day: -60, time: '09:00' },
      title: 'Tẩy giun định kỳ',
      s: 'Tẩy giun 3 tháng một lần.',
      p: 'Uống 1 liều, nhắc lại sau 3 tháng.',
      medications: [['Drontal Cat', '1 viên', ['08:00'], null, 'Uống một lần', 45_000, 1]],
    }],
  },
  {
    id: 'rec-mai-001', providerId: 'prov-mai-spa', petId: 'pet-ab-01-1', type: 'GROOMING', vet: 'Lý Thanh Mai',
    visits: [{
      when: { day: -15, time: '15:30' },
      title: 'Cắt tỉa lông, vệ sinh tai',
      o: 'Lông rối vùng tai và bụng, da không có tổn thương.',
      p: 'Cắt tỉa kiểu teddy, vệ sinh tai, cắt móng.',
      care: 'Chải lông mỗi ngày để tránh rối.',
      supplies: [['Lược chải lông Poodle', 'GROOMING', null, 120_000, 1]],
      photos: ['lu-cat-tia'],
    }],
  },
  {
    id: 'rec-mai-002', providerId: 'prov-mai-spa', petId: 'pet-mai-03-1', type: 'GROOMING', vet: 'Lý Thanh Mai',
    visits: [{
      when: { appointment: 'mai-p1' },
      title: 'Tắm sấy, gỡ rối lông',
      o: 'Lông rụng nhiều theo mùa.',
      p: 'Tắm dưỡng, chải gỡ lông chết.',
      care: 'Chải lông 2 lần/tuần trong mùa thay lông.',
      supplies: [['Sữa tắm Bio-Groom', 'GROOMING', null, 240_000, 1]],
    }],
  },
]

function medication(id: string, start: string, [name, dosage, times, days, instructions, unitPrice, quantity]: MedicationRow): StoredMedication {
  return {
    id,
    name,
    dosage,
    timesOfDay: times,
    startDate: days === null ? null : start,
    endDate: days === null ? null : new Date(Date.parse(start) + days * MS_PER_DAY).toISOString(),
    instructions,
    unitPrice,
    quantity,
  }
}

function supply(id: string, [itemName, category, note, unitPrice, quantity]: SupplyRow): StoredSupply {
  return { id, itemName, category, note, unitPrice, quantity }
}

/**
 * The sample clinics' medical records. Visits written for an appointment take
 * its effective time; those appointments name the record as theirs.
 */
export function seedMedicalRecords(clock: SeedClock, appointments: readonly StoredAppointment[]): StoredRecordEntry[] {
  return RECORDS.flatMap((record) =>
    record.visits.map((visit, index): StoredRecordEntry => {
      const id = index === 0 ? record.id : `${record.id}-v${index + 1}`
      let visitDate: string
      let appointmentId: string | null = null
      if ('appointment' in visit.when) {
        const appointment = appointments.find((candidate) => candidate.id === appointmentIdOf((visit.when as { appointment: string }).appointment))
        if (appointment === undefined) throw new Error(`Record ${id} refers to an unknown appointment`)
        visitDate = effectiveTime(appointment)
        appointmentId = appointment.id
      } else {
        visitDate = clock.at(avoidSunday(clock.now, visit.when.day), visit.when.time)
      }
      return {
        id,
        providerId: record.providerId,
        petId: record.petId,
        headId: index === 0 ? null : record.id,
        withoutVisits: record.withoutVisits === true,
        recordType: record.type,
        title: visit.title,
        visitDate,
        appointmentId,
        vetName: record.vet,
        weightKg: null,
        subjective: visit.s ?? null,
        objective: visit.o ?? null,
        assessment: visit.a ?? null,
        plan: visit.p ?? null,
        careInstructions: visit.care ?? null,
        medications: (visit.medications ?? []).map((row, line) => medication(`${id}-m${line + 1}`, visitDate, row)),
        supplies: (visit.supplies ?? []).map((row, line) => supply(`${id}-s${line + 1}`, row)),
        attachments: (visit.photos ?? []).map((name) => ({
          id: `att-${name}`,
          fileUrl: `/files/attachments/${name}.svg`,
          contentType: 'image/svg+xml',
        })),
        lineChanges: [],
        createdAt: visitDate,
      }
    }),
  )
}
